#pragma once
// A read-only JSON document kept as one list of values in file order, its texts in one buffer: reading a
// save slot into records needs no tree of separately allocated values, and no order-keeping map.
// A container's entry holds the place just past its last value, so a member is passed over in one step.
// A key given twice in an object reads as its last value, as it does in a parsed OrderedJson.
//
//   FlatJson doc;
//   if (auto parsed = BoundedJson::Parse(text, doc, path); !parsed) ...
//   FlatJson::Value slot = doc.root().find("SoulData1");
//   if (slot) ReadRecord(slot, record, EnumForm::Number, path);
//
// Value answers the questions of nlohmann's value that the record reader asks (is_..., get<T>(), size(),
// iteration over an array), so one reader serves both.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class FlatJson {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Key, Array, Object };

    struct Entry {
        Kind kind = Kind::Null;
        bool repeatsKey = false;  // an object with a key given twice
        std::uint32_t size = 0;   // a text's bytes; a container's values (members of an object)
        union {
            bool boolean;
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double number;
            std::uint64_t textAt;  // where a text starts in the text buffer
            std::uint64_t end;     // the entry just past a container's last value
        };
        Entry() : integer(0) {}
    };

    class Value;
    // A member of an object: its key and its value.
    struct Member;
    class Iterator;
    class Members;

    // An empty document: its root is null.
    FlatJson() { entries_.emplace_back(); }

    Value root() const;

    // Building, in file order (BoundedJson's parse does it; nothing else should need to).
    std::vector<Entry>& entries() { return entries_; }
    std::string& texts() { return texts_; }
    const std::vector<Entry>& entries() const { return entries_; }
    std::string_view TextOf(const Entry& e) const { return {texts_.data() + e.textAt, e.size}; }
    // The entry after the value at `i` and everything inside it.
    std::size_t After(std::size_t i) const {
        const Entry& e = entries_[i];
        return e.kind == Kind::Array || e.kind == Kind::Object ? static_cast<std::size_t>(e.end) : i + 1;
    }

private:
    std::vector<Entry> entries_;
    std::string texts_;
};

class FlatJson::Value {
public:
    Value() = default;
    Value(const FlatJson* doc, std::size_t at) : doc_(doc), at_(at) {}

    // False for the value a failed find() gives.
    explicit operator bool() const { return doc_ != nullptr; }
    std::size_t at() const { return at_; }
    const FlatJson* document() const { return doc_; }

    bool is_null() const { return kind() == Kind::Null; }
    bool is_boolean() const { return kind() == Kind::Boolean; }
    bool is_number() const { return is_number_integer() || kind() == Kind::Float; }
    bool is_number_integer() const { return kind() == Kind::Integer || kind() == Kind::Unsigned; }
    // As nlohmann keeps them: every non-negative whole number is unsigned.
    bool is_number_unsigned() const { return kind() == Kind::Unsigned; }
    bool is_number_float() const { return kind() == Kind::Float; }
    bool is_string() const { return kind() == Kind::String; }
    bool is_array() const { return kind() == Kind::Array; }
    bool is_object() const { return kind() == Kind::Object; }

    // The value as T, converted as nlohmann converts: numbers into one another, a text, a truth value.
    // Asking for a type the value doesn't hold gives T's zero (the record reader checks the kind first).
    template <class T>
    T get() const {
        const Entry& e = entry();
        if constexpr (std::is_same_v<T, bool>) {
            return e.kind == Kind::Boolean && e.boolean;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return e.kind == Kind::String ? std::string(doc_->TextOf(e)) : std::string();
        } else if constexpr (std::is_arithmetic_v<T>) {
            switch (e.kind) {
                case Kind::Integer:
                    return static_cast<T>(e.integer);
                case Kind::Unsigned:
                    return static_cast<T>(e.unsignedInteger);
                case Kind::Float:
                    return static_cast<T>(e.number);
                default:
                    return T{};
            }
        } else {
            static_assert(std::is_arithmetic_v<T>, "a flat value reads as a number, a truth value or a text");
        }
    }
    // A text's bytes, valid while the document lives; empty for any other value.
    std::string_view text() const { return is_string() ? doc_->TextOf(entry()) : std::string_view(); }

    // The values of an array or the members of an object; 0 for anything else.
    std::size_t size() const { return is_array() || is_object() ? entry().size : 0; }
    // An array's values in order (nothing for any other value).
    Iterator begin() const;
    Iterator end() const;
    // An object's members in file order, a repeated key each time it is given.
    Members members() const;
    // The member of an object under `key` (its last value if the key is given twice), or a false value.
    Value find(std::string_view key) const;

private:
    Kind kind() const { return entry().kind; }
    const Entry& entry() const { return doc_->entries_[at_]; }

    const FlatJson* doc_ = nullptr;
    std::size_t at_ = 0;
};

struct FlatJson::Member {
    std::string_view key;
    Value value;
};

// Walks the values of an array, or the key entries of an object (Members does that).
class FlatJson::Iterator {
public:
    Iterator(const FlatJson* doc, std::size_t at) : doc_(doc), at_(at) {}
    Value operator*() const { return {doc_, at_}; }
    Iterator& operator++() {
        at_ = doc_->After(at_);
        return *this;
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }

private:
    const FlatJson* doc_;
    std::size_t at_;
};

class FlatJson::Members {
public:
    class Iterator {
    public:
        Iterator(const FlatJson* doc, std::size_t keyAt) : doc_(doc), at_(keyAt) {}
        Member operator*() const { return {doc_->TextOf(doc_->entries_[at_]), Value(doc_, at_ + 1)}; }
        Iterator& operator++() {
            at_ = doc_->After(at_ + 1);
            return *this;
        }
        bool operator==(const Iterator& o) const { return at_ == o.at_; }

    private:
        const FlatJson* doc_;
        std::size_t at_;
    };
    Members(const FlatJson* doc, std::size_t first, std::size_t end) : doc_(doc), first_(first), end_(end) {}
    Iterator begin() const { return {doc_, first_}; }
    Iterator end() const { return {doc_, end_}; }

private:
    const FlatJson* doc_;
    std::size_t first_, end_;
};

inline FlatJson::Value FlatJson::root() const { return {this, 0}; }
inline FlatJson::Iterator FlatJson::Value::begin() const { return {doc_, is_array() ? at_ + 1 : at_}; }
inline FlatJson::Iterator FlatJson::Value::end() const { return {doc_, is_array() ? doc_->After(at_) : at_}; }
inline FlatJson::Members FlatJson::Value::members() const {
    return is_object() ? Members(doc_, at_ + 1, doc_->After(at_)) : Members(doc_, at_, at_);
}
