#pragma once
// Reads a record straight from JSON text, the counterpart of RecordTextWriter: the same rules as RecordReader
// (a missing field keeps its value, an unknown field is skipped, errors name the field) without building a
// document first, so a slot loads as fast as it saves. The whole text is still checked as strictly as the
// document parser does (syntax, UTF-8, numbers that don't fit, trailing text), and a broken text is reported
// as such even when a field before the break already failed.
//
//   RecordTextReader reader(text, EnumForm::Number, path);
//   SoulDataRecord copy = live;
//   auto found = reader.ReadMember("SoulData1", copy);
//   if (!reader.syntax()) ...        // not valid JSON, or not an object of keys
//   else if (reader.error()) ...     // a field is wrong; `copy` is half read
//   else if (!found) ...             // no such key
//
// A key given twice in one object is read each time, in file order, so the last one wins.
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/IoResult.h"
#include "engine/io/Record.h"

class RecordTextReader {
public:
    RecordTextReader(std::string_view text, EnumForm form = EnumForm::Number, std::string file = {});

    // The text must be one object; reads the value under `key` into `value` and checks the rest. True when
    // the key was there (even if its value failed: see error()).
    template <class T>
    bool ReadMember(std::string_view key, T& value) {
        bool found = false;
        if (!Start()) return false;
        if (Peek() != '{') return NotAnObjectOfKeys();
        ++pos_;
        depth_ = 1;
        if (Skip() == '}') {
            ++pos_;
            return Finish(found);
        }
        for (;;) {
            std::string_view name;
            if (Skip() != '"' || !ReadKey(name)) return SyntaxAt("expected a key");
            if (Skip() != ':') return SyntaxAt("expected ':'");
            ++pos_;
            if (name == key) {
                found = true;
                Decode(value);
            } else {
                SkipValue();
            }
            if (!syntax_) return false;
            const char c = Skip();
            ++pos_;
            if (c == ',') continue;
            if (c == '}') return Finish(found);
            return SyntaxAt("expected ',' or '}'");
        }
    }

    // The text must be one value; reads it into `value`.
    template <class T>
    void ReadWhole(T& value) {
        if (!Start()) return;
        Decode(value);
        Finish(true);
    }

    // Success, or "is not valid JSON: ..." naming the file.
    const IoResult& syntax() const { return syntax_; }
    const std::optional<RecordError>& error() const { return error_; }

    template <class T>
    void Decode(T& value) {
        using namespace record_detail;
        if (!syntax_) return;
        const char c = Skip();
        if (error_) {
            SkipValue();
        } else if constexpr (HasCodec<T>) {
            DecodeWithCodec(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (c == 't' || c == 'f') {
                if (Literal(c == 't' ? "true" : "false")) value = c == 't';
            } else {
                Mismatch("expects true or false");
            }
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(StoredEnum<T>, "a stored enumeration needs EnumTraits");
            if (c == '"') {
                if (!ReadString(scratch_)) return;
                auto v = EnumFromName<T>(scratch_);
                if (!v) return Fail("unknown name \"" + scratch_ + "\"");
                value = *v;
            } else if (IsNumberStart(c)) {
                Number n;
                if (!ReadNumber(n)) return;
                if (n.kind == Number::Float) return Fail("expects a name or a number");
                if (n.kind == Number::Unsigned && n.u > static_cast<unsigned long long>(kLongLongMax))
                    return Fail("no value " + std::to_string(n.u));
                const long long number = n.kind == Number::Unsigned ? static_cast<long long>(n.u) : n.i;
                auto v = EnumFromNumber<T>(number);
                if (!v) return Fail("no value " + std::to_string(number));
                value = *v;
            } else {
                Mismatch("expects a name or a number");
            }
        } else if constexpr (std::is_integral_v<T>) {
            Number n;
            if (!IsNumberStart(c)) return Mismatch("expects a whole number");
            if (!ReadNumber(n)) return;
            if (n.kind == Number::Float) return Fail("expects a whole number");
            if (n.kind == Number::Unsigned) {
                if (n.u > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
                    return Fail("is " + std::to_string(n.u) + ", out of range");
                value = static_cast<T>(n.u);
            } else {
                if (n.i < static_cast<long long>(std::numeric_limits<T>::min()) ||
                    (n.i > 0 && static_cast<unsigned long long>(n.i) >
                                    static_cast<unsigned long long>(std::numeric_limits<T>::max())))
                    return Fail("is " + std::to_string(n.i) + ", out of range");
                value = static_cast<T>(n.i);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            Number n;
            if (!IsNumberStart(c)) return Mismatch("expects a number");
            if (!ReadNumber(n)) return;
            const double d = n.kind == Number::Float      ? n.d
                             : n.kind == Number::Unsigned ? static_cast<double>(n.u)
                                                          : static_cast<double>(n.i);
            if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                return Fail("is out of range");
            value = static_cast<T>(d);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (c != '"') return Mismatch("expects a text");
            ReadString(value);
        } else if constexpr (IsVector<T>::value) {
            if (c != '[') return Mismatch("expects a list");
            if (++depth_ > kMaxDepth) return (void)SyntaxAt(kTooDeep);
            ++pos_;
            T out;
            if (Skip() == ']') {
                ++pos_;
            } else {
                for (size_t i = 0;; ++i) {
                    out.emplace_back();
                    Enter({nullptr, i});
                    Decode(out.back());
                    --pathSize_;
                    if (!syntax_) return;
                    const char next = Skip();
                    ++pos_;
                    if (next == ',') continue;
                    if (next == ']') break;
                    return (void)SyntaxAt("expected ',' or ']'");
                }
            }
            --depth_;
            if (!error_) value = std::move(out);
        } else if constexpr (IsOptional<T>::value) {
            if (c == 'n') {
                if (Literal("null")) value.reset();
            } else {
                typename T::value_type v{};
                Decode(v);
                if (!error_ && syntax_) value = std::move(v);
            }
        } else if constexpr (IsShared<T>::value) {
            // A shared record is read into a fresh object: the old one may be held elsewhere.
            if (c == 'n') {
                if (Literal("null")) value.reset();
            } else {
                using E = typename T::element_type;
                auto v = value ? std::make_shared<E>(*value) : std::make_shared<E>();
                Decode(*v);
                if (!error_ && syntax_) value = std::move(v);
            }
        } else {
            static_assert(HasFields<T>, "a stored type needs Fields(), a RecordCodec, or to be a plain value");
            if (c != '{') return Mismatch("expects an object");
            DecodeFields(value);
        }
    }

    // The current field's error (the first one wins).
    void Fail(const std::string& message);

private:
    struct Number {
        enum Kind { Unsigned, Signed, Float } kind = Unsigned;
        unsigned long long u = 0;
        long long i = 0;
        double d = 0;
    };
    struct Step {
        const char* name;  // null for a list element
        size_t index;
    };
    static constexpr long long kLongLongMax = std::numeric_limits<long long>::max();
    // As deep as the document parser allows.
    static constexpr int kMaxDepth = 64;
    static constexpr const char* kTooDeep = "nested deeper than 64 levels";

    // A record type's fields as offsets into it, found once by visiting a default record: a key finds its
    // field without visiting them all. A type whose Fields names something outside the record itself (a
    // computed value) can't be read this way and is visited for each key instead.
    template <class T>
    struct FieldTable {
        struct Entry {
            std::string_view name;
            size_t offset;
            void (*decode)(RecordTextReader&, void*);
        };
        std::vector<Entry> entries;
        bool usable = true;

        struct Collector {
            FieldTable& table;
            const char* base;
            template <class F>
            void operator()(const char* name, F& field) {
                const char* at = reinterpret_cast<const char*>(std::addressof(field));
                if (at < base || at + sizeof(F) > base + sizeof(T)) {
                    table.usable = false;
                    return;
                }
                table.entries.push_back({name, static_cast<size_t>(at - base), &DecodeAt<F>});
            }
        };
        static const FieldTable& Get() {
            static const FieldTable table = [] {
                FieldTable t;
                T probe{};
                Collector c{t, reinterpret_cast<const char*>(std::addressof(probe))};
                probe.Fields(c);
                return t;
            }();
            return table;
        }
    };
    template <class F>
    static void DecodeAt(RecordTextReader& r, void* field) {
        r.Decode(*static_cast<F*>(field));
    }

    // Visits the record's fields for one key: the field after the last one found is tried first (files list
    // fields in declaration order), then every field by name.
    struct FieldMatch {
        RecordTextReader& reader;
        std::string_view key;
        size_t expected;
        bool byName = false;
        size_t index = 0;
        bool found = false;
        template <class F>
        void operator()(const char* name, F& field) {
            const size_t at = index++;
            if (found || (!byName && at != expected) || key != name) return;
            found = true;
            expected = at;
            reader.Enter({name, 0});
            reader.Decode(field);
            --reader.pathSize_;
        }
    };

    template <class T>
    void DecodeFields(T& value) {
        const FieldTable<T>& table = FieldTable<T>::Get();
        if (++depth_ > kMaxDepth) return (void)SyntaxAt(kTooDeep);
        ++pos_;  // '{'
        if (Skip() == '}') {
            ++pos_;
            --depth_;
            return;
        }
        size_t expected = 0;
        for (;;) {
            std::string_view key;
            if (Skip() != '"' || !ReadKey(key)) return (void)SyntaxAt("expected a key");
            if (Skip() != ':') return (void)SyntaxAt("expected ':'");
            ++pos_;
            bool found = false;
            if (table.usable) {
                const auto& e = table.entries;
                size_t at = expected < e.size() && e[expected].name == key ? expected : e.size();
                for (size_t k = 0; at == e.size() && k < e.size(); ++k)
                    if (e[k].name == key) at = k;
                if (at < e.size()) {
                    found = true;
                    expected = at + 1;
                    Enter({e[at].name.data(), 0});
                    e[at].decode(*this, reinterpret_cast<char*>(std::addressof(value)) + e[at].offset);
                    --pathSize_;
                }
            } else {
                FieldMatch match{*this, key, expected};
                value.Fields(match);
                if (!match.found && syntax_) {
                    match.byName = true;
                    match.index = 0;
                    value.Fields(match);
                }
                found = match.found;
                if (found) expected = match.expected + 1;
            }
            if (!found) SkipValue();
            if (!syntax_) return;
            const char c = Skip();
            ++pos_;
            if (c == ',') continue;
            if (c == '}') break;
            return (void)SyntaxAt("expected ',' or '}'");
        }
        --depth_;
    }

    template <class T>
    void DecodeWithCodec(T& value) {
        const size_t start = pos_;
        if (!SkipValue()) return;
        const OrderedJson j = OrderedJson::parse(text_.substr(start, pos_ - start));
        RecordReader nested(j, form_, file_);
        RecordCodec<T>::Read(j, value, nested);
        if (nested.error()) FailNested(*nested.error());
    }

    bool Start();
    bool Finish(bool found);
    bool NotAnObjectOfKeys();
    bool SyntaxAt(const char* what);
    // The next non-space character (0 at the end), not consumed.
    char Skip() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return c;
            ++pos_;
        }
        return 0;
    }
    void Enter(Step step) { path_[pathSize_++] = step; }
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : 0; }
    static bool IsNumberStart(char c) { return c == '-' || (c >= '0' && c <= '9'); }
    // A value of the wrong kind: the field fails, the value is still checked.
    void Mismatch(const char* message) {
        Fail(message);
        SkipValue();
    }
    void FailNested(const RecordError& nested);
    bool Literal(std::string_view word);
    bool ReadNumber(Number& out);
    bool ReadString(std::string& out) { return ScanString(&out); }
    // Checks a text at pos_ (a quote) and moves past it; appends it unescaped to `out` unless null.
    bool ScanString(std::string* out, bool* escaped = nullptr);
    // A key as it stands in the text when it holds no escape, else unescaped into keyScratch_.
    bool ReadKey(std::string_view& out);
    bool SkipValue();

    std::string_view text_;
    size_t pos_ = 0;
    EnumForm form_;
    std::string file_;
    IoResult syntax_;
    std::optional<RecordError> error_;
    // The field being read, outermost first: one step per open object or list, so never deeper than them.
    Step path_[kMaxDepth + 2];
    size_t pathSize_ = 0;
    std::string scratch_, keyScratch_;
    int depth_ = 0;  // objects and lists open around pos_
};

// Reads the record under `key` of a file's text the way SaveFile::Load does (into a copy, so a failure leaves
// `record` untouched): the file's error when the text is broken, a field's error, or "holds no key".
template <class T>
IoResult ReadRecordMember(std::string_view text, std::string_view key, T& record, EnumForm form,
                          const std::string& file) {
    T copy = record;
    RecordTextReader reader(text, form, file);
    const bool found = reader.ReadMember(key, copy);
    if (!reader.syntax()) return reader.syntax();
    if (auto err = reader.error()) {
        std::string field(key);
        if (!err->field.empty()) field += "." + err->field;
        err->field = std::move(field);
        return IoResult(std::move(*err));
    }
    if (!found) return IoResult::Fail(file, "holds no key \"" + std::string(key) + "\"", std::string(key));
    record = std::move(copy);
    return {};
}
