#pragma once
// Records name their fields once, in declaration order, for every reader and writer:
//
//   struct Story {
//       int ID = 0; std::string TEXT; std::vector<int> NEXTs; EWAY WAY = EWAY::N;
//       template <class V> void Fields(V& v) { v("ID", ID); v("TEXT", TEXT); v("NEXTs", NEXTs); v("WAY", WAY); }
//   };
//
// WriteRecord gives ordered JSON (fields in declaration order under their names). ReadRecord fills a record in
// place, from a parsed document or a flat one (FlatJson, the cheaper read of a save slot): a missing field
// keeps its value, an unknown field is ignored, and any error (wrong type, an enumeration value the table
// doesn't hold) leaves the record exactly as it was and names the field.
// Types outside this list get a RecordCodec<T> specialisation with Write and Read.
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/EnumTraits.h"
#include "engine/io/FlatJson.h"
#include "engine/io/RecordError.h"

using OrderedJson = nlohmann::ordered_json;

// Save files keep enumerations as numbers; authored asset files as names.
enum class EnumForm { Number, Name };

template <class T>
struct RecordCodec;  // specialise for custom value types

namespace record_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
concept HasCodec = requires {
    sizeof(RecordCodec<T>);
};
template <class T>
concept HasFields = requires(T& t) {
    t.Fields(std::declval<struct AnyVisitor&>());
};
struct AnyVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};
}  // namespace record_detail

class RecordWriter {
public:
    explicit RecordWriter(EnumForm form = EnumForm::Number) : form_(form) {}

    template <class T>
    void operator()(const char* name, const T& value) {
        current_[name] = Encode(value);
    }

    template <class T>
    OrderedJson Encode(const T& value) {
        using namespace record_detail;
        if constexpr (HasCodec<T>) {
            return RecordCodec<T>::Write(value, *this);
        } else if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            if (form_ == EnumForm::Name) {
                if constexpr (StoredEnum<T>) {
                    auto n = EnumName(value);
                    if (!n.empty()) return std::string(n);
                }
            }
            return static_cast<long long>(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (IsVector<T>::value) {
            OrderedJson arr = OrderedJson::array();
            for (const auto& item : value) arr.push_back(Encode(item));
            return arr;
        } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
            return value ? Encode(*value) : OrderedJson(nullptr);
        } else {
            static_assert(HasFields<T>, "a stored type needs Fields(), a RecordCodec, or to be a plain value");
            OrderedJson saved = std::move(current_);
            current_ = OrderedJson::object();
            const_cast<T&>(value).Fields(*this);
            OrderedJson out = std::move(current_);
            current_ = std::move(saved);
            return out;
        }
    }

    EnumForm form() const { return form_; }

private:
    EnumForm form_;
    OrderedJson current_ = OrderedJson::object();
};

namespace record_detail {
// How the reader finds an object's members in each kind of document. Files list fields in declaration order,
// so the member after the last one found is tried first: a record reads in one pass instead of a search per
// field.
template <class Node>
struct Objects;

template <>
struct Objects<OrderedJson> {
    struct Cursor {
        const OrderedJson* node;
        size_t next;  // index in node's members where the next field is looked for first
    };
    static Cursor Open(const OrderedJson& j) { return {&j, 0}; }
    static const OrderedJson& Node(const Cursor& c) { return *c.node; }
    // The member `name` of the cursor's object, or null.
    static const OrderedJson* Member(Cursor& c, std::string_view name) {
        const auto& members = c.node->get_ref<const OrderedJson::object_t&>();  // a vector of (key, value)
        const auto first = members.begin();
        if (c.next < members.size() && first[c.next].first == name) return &first[c.next++].second;
        for (size_t i = 0; i < members.size(); ++i)
            if (first[i].first == name) {
                c.next = i + 1;
                return &first[i].second;
            }
        return nullptr;
    }
    static const OrderedJson& Deref(const OrderedJson* member) { return *member; }
};

// Keys are a few letters: compared inline, as a call to memcmp for each field cost more than the compare.
inline bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

template <>
struct Objects<FlatJson::Value> {
    struct Cursor {
        FlatJson::Value node;
        size_t next;  // the key entry looked at first
    };
    static Cursor Open(const FlatJson::Value& v) { return {v, v.at() + 1}; }
    static const FlatJson::Value& Node(const Cursor& c) { return c.node; }
    // The member `name` of the cursor's object, or a false value.
    static FlatJson::Value Member(Cursor& c, std::string_view want) {
        const FlatJson& doc = *c.node.document();
        const FlatJson::Entry& object = doc.entries()[c.node.at()];
        if (object.repeatsKey) return c.node.find(want);  // the last value counts: search them all
        const size_t end = static_cast<size_t>(object.end);
        if (c.next < end && SameKey(doc.TextOf(doc.entries()[c.next]), want)) {
            const size_t at = c.next + 1;
            c.next = doc.After(at);
            return {&doc, at};
        }
        for (size_t k = c.node.at() + 1; k < end; k = doc.After(k + 1))
            if (doc.TextOf(doc.entries()[k]) == want) {
                c.next = doc.After(k + 1);
                return {&doc, k + 1};
            }
        return {};
    }
    static const FlatJson::Value& Deref(const FlatJson::Value& member) { return member; }
};
}  // namespace record_detail

// What every reader shares: the path to the field being read, for the error that names it.
class RecordReaderBase {
public:
    void Fail(const std::string& message);
    EnumForm form() const { return form_; }
    const std::optional<RecordError>& error() const { return error_; }

protected:
    RecordReaderBase(EnumForm form, std::string file) : form_(form), file_(std::move(file)) {}
    struct Step {
        std::string_view name;  // empty for a list element
        size_t index;
    };
    EnumForm form_;
    std::string file_;
    std::vector<Step> path_;
    std::optional<RecordError> error_;
};

// Reads records from a parsed document (OrderedJson) or a flat one (FlatJson::Value).
template <class Node>
class BasicRecordReader : public RecordReaderBase {
    using Objects = record_detail::Objects<Node>;

public:
    // A check reads and judges everything as a read would, and writes nothing.
    enum class Mode { Read, Check };
    explicit BasicRecordReader(const Node& root, EnumForm form = EnumForm::Number, std::string file = {},
                               Mode mode = Mode::Read)
        : RecordReaderBase(form, std::move(file)), cursor_(Objects::Open(root)), check_(mode == Mode::Check) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (error_) return;
        if (!Objects::Node(cursor_).is_object()) return Fail("is not an object");
        const auto field = Objects::Member(cursor_, name);
        if (!field) return;  // older files keep the current value
        path_.push_back({name, 0});
        Decode(Objects::Deref(field), value);
        path_.pop_back();
    }

    template <class T>
    void Decode(const Node& j, T& value) {
        using namespace record_detail;
        if (error_) return;
        if constexpr (HasCodec<T>) {
            if (check_) {
                T scratch = value;
                RecordCodec<T>::Read(j, scratch, *this);
            } else {
                RecordCodec<T>::Read(j, value, *this);
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return Fail("expects true or false");
            if (!check_) value = j.template get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(StoredEnum<T>, "a stored enumeration needs EnumTraits");
            if (j.is_string()) {
                auto v = EnumFromName<T>(j.template get<std::string>());
                if (!v) return Fail("unknown name \"" + j.template get<std::string>() + "\"");
                if (!check_) value = *v;
            } else if (j.is_number_integer()) {
                if (j.is_number_unsigned() &&
                    j.template get<unsigned long long>() > std::numeric_limits<long long>::max())
                    return Fail("no value " + std::to_string(j.template get<unsigned long long>()));
                auto v = EnumFromNumber<T>(j.template get<long long>());
                if (!v) return Fail("no value " + std::to_string(j.template get<long long>()));
                if (!check_) value = *v;
            } else {
                return Fail("expects a name or a number");
            }
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return Fail("expects a whole number");
            // Non-negative numbers are kept unsigned by the parser: read them so, or 2^64-1 would pass as -1.
            if (j.is_number_unsigned()) {
                unsigned long long u = j.template get<unsigned long long>();
                if (u > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
                    return Fail("is " + std::to_string(u) + ", out of range");
                if (!check_) value = static_cast<T>(u);
            } else {
                long long n = j.template get<long long>();
                if (n < static_cast<long long>(std::numeric_limits<T>::min()) ||
                    (n > 0 && static_cast<unsigned long long>(n) >
                                  static_cast<unsigned long long>(std::numeric_limits<T>::max())))
                    return Fail("is " + std::to_string(n) + ", out of range");
                if (!check_) value = static_cast<T>(n);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return Fail("expects a number");
            const double d = j.template get<double>();
            if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                return Fail("is out of range");
            if (!check_) value = static_cast<T>(d);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return Fail("expects a text");
            if (!check_) value = j.template get<std::string>();
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return Fail("expects a list");
            T out;
            out.resize(check_ ? 1 : j.size());  // a check reads every element into one that is never kept
            size_t i = 0;
            for (const auto& item : j) {
                if (error_) break;
                path_.push_back({{}, i});
                Decode(item, out[check_ ? 0 : i]);
                path_.pop_back();
                ++i;
            }
            if (!error_ && !check_) value = std::move(out);
        } else if constexpr (IsOptional<T>::value) {
            if (j.is_null()) {
                if (!check_) value.reset();
            } else {
                typename T::value_type v{};
                Decode(j, v);
                if (!error_ && !check_) value = std::move(v);
            }
        } else if constexpr (IsShared<T>::value) {
            // A shared record is read into a fresh object: the old one may be held elsewhere.
            using E = typename T::element_type;
            if (j.is_null()) {
                if (!check_) value.reset();
            } else if (check_) {
                if (value) return Decode(j, *value);
                E scratch{};
                Decode(j, scratch);
            } else {
                auto v = value ? std::make_shared<E>(*value) : std::make_shared<E>();
                Decode(j, *v);
                if (!error_) value = std::move(v);
            }
        } else {
            static_assert(HasFields<T>, "a stored type needs Fields(), a RecordCodec, or to be a plain value");
            if (!j.is_object()) return Fail("expects an object");
            const auto saved = cursor_;
            cursor_ = Objects::Open(j);
            value.Fields(*this);
            cursor_ = saved;
        }
    }

private:
    typename Objects::Cursor cursor_;
    bool check_;
};

using RecordReader = BasicRecordReader<OrderedJson>;
using FlatRecordReader = BasicRecordReader<FlatJson::Value>;

template <class T>
OrderedJson WriteRecord(const T& record, EnumForm form = EnumForm::Number) {
    RecordWriter w(form);
    return w.Encode(record);
}

namespace record_detail {
// A check first, then the read in place: a failed read leaves `record` untouched without a copy of it made (a
// big slot's copy cost as much as its read). The check judges exactly as the read does, so the read can't fail.
template <class Node, class T>
std::optional<RecordError> ReadInto(const Node& j, T& record, EnumForm form, const std::string& file) {
    using Reader = BasicRecordReader<Node>;
    Reader check(j, form, file, Reader::Mode::Check);
    check.Decode(j, record);
    if (check.error()) return check.error();
    Reader r(j, form, file);
    r.Decode(j, record);
    return r.error();
}
}  // namespace record_detail

// A failed read leaves `record` untouched.
template <class T>
std::optional<RecordError> ReadRecord(const OrderedJson& j, T& record, EnumForm form = EnumForm::Number,
                                      const std::string& file = {}) {
    return record_detail::ReadInto(j, record, form, file);
}
template <class T>
std::optional<RecordError> ReadRecord(const FlatJson::Value& j, T& record, EnumForm form = EnumForm::Number,
                                      const std::string& file = {}) {
    return record_detail::ReadInto(j, record, form, file);
}
