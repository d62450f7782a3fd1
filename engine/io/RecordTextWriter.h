#pragma once
// Writes a record straight to JSON text, with the same field order, names and value forms as RecordWriter
// but without building a document first: a save of a whole slot fits in a frame this way.
// Floats are written in their shortest exact form; a value that isn't a number (NaN, infinity) is written
// as 0 so that one bad value can't make the whole file unreadable. Invalid UTF-8 in a text is replaced
// by U+FFFD.
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/io/Record.h"

class RecordTextWriter {
public:
    // `depth` is the indentation (in tabs) of the line the value starts on.
    explicit RecordTextWriter(std::string& out, EnumForm form = EnumForm::Number, int depth = 0)
        : out_(out), form_(form), depth_(depth) {}

    template <class T>
    void operator()(const char* name, const T& value) {
        Separator();
        String(name);
        out_ += ": ";
        Value(value);
    }

    template <class T>
    void Value(const T& value) {
        using namespace record_detail;
        if constexpr (HasCodec<T>) {
            RecordWriter w(form_);
            out_ += RecordCodec<T>::Write(value, w).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
        } else if constexpr (std::is_same_v<T, bool>) {
            out_ += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            if (form_ == EnumForm::Name) {
                if constexpr (StoredEnum<T>) {
                    auto n = EnumName(value);
                    if (!n.empty()) return String(n);
                }
            }
            Integer(static_cast<long long>(value));
        } else if constexpr (std::is_integral_v<T>) {
            Integer(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            Float(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            String(value);
        } else if constexpr (IsVector<T>::value) {
            if (value.empty()) {
                out_ += "[]";
                return;
            }
            Open('[');
            for (const auto& item : value) {
                Separator();
                Value(item);
            }
            Close(']');
        } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
            if (value)
                Value(*value);
            else
                out_ += "null";
        } else {
            static_assert(HasFields<T>, "a stored type needs Fields(), a RecordCodec, or to be a plain value");
            Open('{');
            const_cast<T&>(value).Fields(*this);
            if (first_) {  // no fields: "{}"
                first_ = false;
                --depth_;
                out_ += '}';
                return;
            }
            Close('}');
        }
    }

    void String(std::string_view s);

private:
    void Separator() {
        if (!first_) out_ += ',';
        first_ = false;
        NewLine();
    }
    void NewLine() {
        out_ += '\n';
        out_.append(static_cast<size_t>(depth_), '\t');
    }
    void Open(char c) {
        out_ += c;
        ++depth_;
        first_ = true;
    }
    void Close(char c) {
        --depth_;
        first_ = false;
        NewLine();
        out_ += c;
    }
    template <class I>
    void Integer(I v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    template <class F>
    void Float(F v) {
        if (!std::isfinite(v)) v = 0;
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }

    std::string& out_;
    EnumForm form_;
    int depth_;
    bool first_ = true;
};

// The JSON text of a record, indented from `depth`.
template <class T>
std::string WriteRecordText(const T& record, EnumForm form = EnumForm::Number, int depth = 0) {
    std::string out;
    RecordTextWriter w(out, form, depth);
    w.Value(record);
    return out;
}
