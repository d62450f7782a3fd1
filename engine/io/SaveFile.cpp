/*
 * Stores keys with JSON values, one object per file, and changes a single key while the others
 * keep their text. A save merges its key into the texts known for the file, then writes the whole
 * file at once or through the background writer. Three maps hold state by file name: parsed_ for
 * whole documents, cache_ for key texts and pending_ for queued writes. Entries of the first two
 * carry a stamp that is compared with the disk before use, and readers settle a queued write
 * first. The maps are used without a lock, so the read-ahead task touches none of them.
 */
#include "engine/io/SaveFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/BoundedJson.h"

namespace {

// File names come from the game ("SoulData1", "Language"); anything that could leave the folder is refused.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

}  // namespace

SaveFile::SaveFile(std::string folder) : folder_(std::move(folder)) {}

// The order matters. Dropping the last future of a std::async task blocks until the task ends, and
// such a task may hold a raw pointer to the writer, so parsed_ has to be emptied while writer_
// still exists.
SaveFile::~SaveFile() {
    parsed_.clear();  // waits for the reads ahead, which may wait for the writer
    if (writer_) writer_->WaitAll();
}

// Waits for the file's queued write and turns its pending entry into a cache entry. Readers call
// this before they look at the disk or the caches, as they would otherwise see the file from
// before the save. Without a queued write it returns at once.
void SaveFile::Settle(const std::string& file) const {
    auto it = pending_.find(file);
    if (it == pending_.end()) return;
    const std::string path = PathOf(file);
    writer_->WaitFor(path);
    // The queued keys describe the file only if it was really replaced. Otherwise they are
    // dropped, and the next read takes what is on disk.
    if (it->second.ticket->result.replaced)
        if (auto stamp = StampOf(path)) cache_[file] = Cached{*stamp, std::move(it->second.keys), nullptr};
    pending_.erase(it);
}

void SaveFile::WaitForWrites(const std::string& file) const { Settle(file); }

// An empty result means the name was refused; callers test for it before they read or write.
std::string SaveFile::PathOf(const std::string& file) const {
    if (!IsPlainName(file)) return {};
    return (std::filesystem::path(folder_) / (file + kExtension)).string();
}

bool SaveFile::FileExists(const std::string& file) const {
    Settle(file);
    std::string path = PathOf(file);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Wider than FileExists: links aren't followed, and everything except "not found" counts, such as
// a folder or a dangling link. MergeKey thereby tells a new file from one it can't read, and warns
// about the latter.
bool SaveFile::Occupied(const std::string& file) const {
    Settle(file);
    std::string path = PathOf(file);
    std::error_code ec;
    return !path.empty() && std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

namespace {
// Reads and parses a whole save file, which must hold an object of keys.
template <class Document, class IsObject>
IoResult ParseWhole(const std::string& path, Document& out, IsObject isObject) {
    std::string text;
    if (auto read = BoundedJson::ReadFile(path, text, BoundedJson::kMaxSaveBytes); !read) return read;
    // Parsed into a local document and moved out last, so a failure leaves the caller's document
    // as it was.
    Document doc;
    if (auto parsed = BoundedJson::Parse(text, doc, path); !parsed) return parsed;
    if (!isObject(doc)) return IoResult::Fail(path, "does not hold an object of keys");
    out = std::move(doc);
    return {};
}
}  // namespace

// This form parses the file anew each time; it neither uses nor fills parsed_.
IoResult SaveFile::ReadDocument(const std::string& file, OrderedJson& out) const {
    Settle(file);
    std::string path = PathOf(file);
    if (path.empty()) return IoResult::Fail(file, "is not a plain file name");
    return ParseWhole(path, out, [](const OrderedJson& doc) { return doc.is_object(); });
}

IoResult SaveFile::ReadDocument(const std::string& file, FlatJson& out) const {
    std::shared_ptr<const FlatJson> doc;
    if (auto read = ReadDocument(file, doc); !read) return read;
    out = *doc;
    return {};
}

// Runs on the read-ahead thread and works from the path alone. A failure gives a result with a
// null doc and no message; ReadDocument then reads the file again and reports the error itself.
SaveFile::Parsed SaveFile::ParseFile(const std::string& path) {
    Parsed parsed;
    const std::optional<Stamp> before = StampOf(path);
    if (!before) return parsed;
    auto text = std::make_shared<std::string>();
    if (!BoundedJson::ReadFile(path, *text, BoundedJson::kMaxSaveBytes)) return parsed;
    auto doc = std::make_shared<FlatJson>();
    if (!BoundedJson::Parse(*text, *doc, path) || !doc->root().is_object()) return parsed;
    // Equal stamps before and after tie the text to that version of the file. Without this check,
    // old text could be kept under the stamp of a newer file.
    if (before != StampOf(path)) return parsed;
    parsed.stamp = before;
    parsed.doc = std::move(doc);
    parsed.text = std::move(text);
    return parsed;
}

// Gives the kept parse if it still matches the disk, or drops it and gives null. If a read ahead
// is still running, get() waits for it. The pointer is good only until the entry in parsed_ is
// erased or replaced.
const SaveFile::Parsed* SaveFile::Current(const std::string& file) const {
    auto it = parsed_.find(file);
    if (it == parsed_.end()) return nullptr;
    const Parsed& parsed = it->second.get();
    if (parsed.doc && parsed.stamp == StampOf(PathOf(file))) return &parsed;
    parsed_.erase(it);
    return nullptr;
}

void SaveFile::ReadAhead(const std::string& file) {
    const std::string path = PathOf(file);
    if (path.empty()) return;
    // A read still running or a parse that matches the disk is left alone; a failed or outdated
    // one is replaced below.
    if (auto it = parsed_.find(file); it != parsed_.end()) {
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;  // on its way
        const Parsed& parsed = it->second.get();
        if (parsed.doc && parsed.stamp == StampOf(path)) return;
    }
    // A write on its way lands first; the read waits for it on its own thread, not on the frame.
    BackgroundWriter* writer = pending_.count(file) ? writer_.get() : nullptr;
    // The task captures copies of the path and the pointer, not the SaveFile. An entry overwritten
    // here has already finished, so the assignment doesn't block the caller.
    parsed_[file] = std::async(std::launch::async, [path, writer] {
                        if (writer) writer->WaitFor(path);
                        return ParseFile(path);
                    }).share();
}

IoResult SaveFile::ReadDocument(const std::string& file, std::shared_ptr<const FlatJson>& out) const {
    Settle(file);
    std::string path = PathOf(file);
    if (path.empty()) return IoResult::Fail(file, "is not a plain file name");
    // Has to follow Settle: a write landing later would change the stamp and make the parse just
    // approved outdated.
    const Parsed* kept = Current(file);
    if (!kept) {
        // Read on the spot; a failure is reported as the read found it.
        const std::optional<Stamp> before = StampOf(path);
        auto text = std::make_shared<std::string>();
        if (auto read = BoundedJson::ReadFile(path, *text, BoundedJson::kMaxSaveBytes); !read) return read;
        auto doc = std::make_shared<FlatJson>();
        if (auto parsed = BoundedJson::Parse(*text, *doc, path); !parsed) return parsed;
        if (!doc->root().is_object()) return IoResult::Fail(path, "does not hold an object of keys");
        if (!before || before != StampOf(path)) {
            out = std::move(doc);  // changed while it was read: good for this read only
            return {};
        }
        // A promise that already has its value puts a parse made here into parsed_ in the same
        // form as one read ahead, so Current treats both alike.
        std::promise<Parsed> ready;
        ready.set_value(Parsed{before, std::move(doc), std::move(text)});
        kept = &(parsed_[file] = ready.get_future().share()).get();
    }
    // Shares ownership, so the caller's document outlives the entry in parsed_.
    out = kept->doc;
    // The text just checked serves the next save's other keys.
    if (auto it = cache_.find(file); it == cache_.end() || !(it->second.stamp == *kept->stamp))
        cache_[file] = Cached{*kept->stamp, {}, kept->text};
    return {};
}

// Tells versions of a file apart by inode, size and modification time, without reading it. Gives
// nothing when stat fails, as it does for a missing file or an empty path.
std::optional<SaveFile::Stamp> SaveFile::StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return Stamp{static_cast<unsigned long long>(st.st_ino), static_cast<unsigned long long>(st.st_size),
                 static_cast<long long>(st.st_mtim.tv_sec), static_cast<long long>(st.st_mtim.tv_nsec)};
}

// Gives the keys with their values as JSON text, or null if nothing in memory matches the disk.
// The pointer leads into cache_, so it holds only until that entry changes.
const SaveFile::KeyTexts* SaveFile::CachedKeys(const std::string& file) const {
    Settle(file);
    auto it = cache_.find(file);
    if (it == cache_.end()) {
        // A file read ahead has its text checked already.
        const Parsed* kept = Current(file);
        if (!kept) return nullptr;
        it = cache_.insert_or_assign(file, Cached{*kept->stamp, {}, kept->text}).first;
    }
    auto stamp = StampOf(PathOf(file));
    if (!stamp || !(*stamp == it->second.stamp)) {
        cache_.erase(it);  // changed behind our back
        return nullptr;
    }
    Cached& cached = it->second;
    // Splitting waits until the keys are first asked for: an entry made from a parse starts with
    // the whole text and no keys.
    if (cached.unsplit) {
        BoundedJson::Members members;
        if (!BoundedJson::SplitObject(*cached.unsplit, members, PathOf(file))) {
            cache_.erase(it);
            return nullptr;
        }
        cached.keys.reserve(members.size());
        // Every value becomes a string of its own before the whole text is released on the next
        // line.
        for (auto& [key, value] : members) cached.keys.emplace_back(std::move(key), std::string(value));
        cached.unsplit.reset();
    }
    return &cached.keys;
}

// Tries memory first, then the disk. What it reads from disk isn't added to cache_.
IoResult SaveFile::ReadKeys(const std::string& file, KeyTexts& out) const {
    if (const KeyTexts* cached = CachedKeys(file)) {
        out = *cached;
        return {};
    }
    std::string path = PathOf(file);
    if (path.empty()) return IoResult::Fail(file, "is not a plain file name");
    std::string text;
    if (auto read = BoundedJson::ReadFile(path, text, BoundedJson::kMaxSaveBytes); !read) return read;
    // Text from disk is checked before it is split; cached text was already parsed before it was
    // stored.
    if (auto checked = BoundedJson::Check(text, path); !checked) return checked;
    BoundedJson::Members members;
    if (auto split = BoundedJson::SplitObject(text, members, path); !split) return split;
    // Cleared only after every check has passed, so a failed read leaves the caller's list alone.
    out.clear();
    out.reserve(members.size());
    for (auto& [key, value] : members) out.emplace_back(std::move(key), std::string(value));
    return {};
}

// Joins the keys into one object, with each value's text copied as it stands, so every value must
// already be valid JSON.
std::string SaveFile::Serialise(const KeyTexts& keys) const {
    // Four bytes cover the braces and line ends, eight the punctuation around a key: key "a" with
    // value 1 takes 12 bytes of the 14 reserved. Escapes in a key can exceed this, and the string
    // then grows.
    size_t size = 4;
    for (const auto& [k, v] : keys) size += k.size() + v.size() + 8;
    std::string text;
    text.reserve(size);
    text += '{';
    // Used only to quote and escape keys; it appends to the same text, so its output falls between
    // the pieces added here.
    RecordTextWriter keyWriter(text);
    for (size_t i = 0; i < keys.size(); ++i) {
        text += i ? ",\n\t" : "\n\t";
        keyWriter.String(keys[i].first);
        text += ": ";
        text += keys[i].second;
    }
    text += keys.empty() ? "}\n" : "\n}\n";
    return text;
}

IoResult SaveFile::WriteKeys(const std::string& file, KeyTexts keys) {
    std::string path = PathOf(file);
    if (path.empty()) return IoResult::Fail(file, "is not a plain file name");
    // An older queued write has to land first, or it could overwrite this newer one.
    Settle(file);
    // Dropped before the write, so that a failed one leaves no entry behind.
    cache_.erase(file);
    const std::string text = Serialise(keys);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    AtomicFile::Result written = AtomicFile::Replace(path, text, failAt);
    // The cache follows whether the file was replaced, the return value whether the write was ok;
    // the two are tested separately.
    if (written.replaced)
        if (auto stamp = StampOf(path)) cache_[file] = Cached{*stamp, std::move(keys), nullptr};
    if (!written.ok()) return IoResult::Fail(path, written.error);
    return {};
}

// Builds the full list of keys the file should hold after the save, without writing it. With a:1
// and b:2 stored, saving b as 3 gives a:1, b:3 in the same order; a new key goes to the end.
IoResult SaveFile::MergeKey(const std::string& key, std::string json, const std::string& file, KeyTexts& keys) {
    if (PathOf(file).empty()) return IoResult::Fail(file, "is not a plain file name");
    // Other keys of the file are kept; a file that can't be read is replaced by one holding this key.
    keys.clear();
    if (auto queued = pending_.find(file); queued != pending_.end()) {
        // A copy, since the pending entry needs its own keys when Settle moves them to the cache.
        keys = queued->second.keys;  // what the file will hold once the write on its way lands; no wait
    } else if (!Occupied(file)) {
        // a new file: nothing to keep
    } else if (auto read = ReadKeys(file, keys); !read) {
        Debug::LogWarning("SaveFile: " + read.Describe() + "; it is replaced by one holding only \"" + key + "\"");
        keys.clear();
    }
    bool found = false;
    for (auto& [k, v] : keys)
        if (k == key) {
            v = std::move(json);
            found = true;
        }
    if (!found) keys.emplace_back(key, std::move(json));
    return {};
}

// With a write still queued, the merge builds on that write's keys, and WriteKeys then waits for
// it to land.
IoResult SaveFile::SaveText(const std::string& key, std::string json, const std::string& file) {
    KeyTexts keys;
    if (auto merged = MergeKey(key, std::move(json), file, keys); !merged) return merged;
    return WriteKeys(file, std::move(keys));
}

std::shared_ptr<const SaveFile::WriteTicket> SaveFile::SaveTextInBackground(const std::string& key, std::string json,
                                                                            const std::string& file) {
    KeyTexts keys;
    if (auto merged = MergeKey(key, std::move(json), file, keys); !merged) {
        // A refusal comes back as a ticket that is already done and carries the error, so callers
        // handle it like any other.
        auto refused = std::make_shared<WriteTicket>();
        refused->path = file;
        refused->result.error = merged.Describe();
        refused->done = true;
        return refused;
    }
    const std::string path = PathOf(file);
    cache_.erase(file);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (!writer_) writer_ = std::make_unique<BackgroundWriter>();
    auto ticket = writer_->Submit(path, Serialise(keys), failAt);
    // Takes the place of an earlier queued write's entry without losing keys, since MergeKey
    // started from them: saving a and then b before the first lands queues a file with both. The
    // keys are moved only now because Serialise needed them above.
    pending_[file] = Pending{ticket, std::move(keys)};
    return ticket;
}

IoResult SaveFile::SaveJson(const std::string& key, const OrderedJson& value, const std::string& file) {
    // By default dump throws on invalid UTF-8; the replace handler writes U+FFFD in its place.
    return SaveText(key, value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace), file);
}

IoResult SaveFile::LoadJson(const std::string& key, OrderedJson& out, const std::string& file) const {
    OrderedJson doc;
    if (auto read = ReadDocument(file, doc); !read) return read;
    auto it = doc.find(key);
    if (it == doc.end()) return IoResult::Fail(PathOf(file), "holds no key \"" + key + "\"", key);
    out = std::move(*it);
    return {};
}

// Puts the key in front of the field: key "Souls" with field "SCs[1].ToSPID" gives
// "Souls.SCs[1].ToSPID", and an empty field gives the key alone.
void SaveFile::PrefixField(RecordError& err, const std::string& key) {
    std::string field = key;
    if (!err.field.empty()) {
        field += '.';
        field += err.field;
    }
    err.field = std::move(field);
}

// Asks the cheapest source first: the kept parse, then the cached keys, then the file. A file that
// can't be read counts as not having the key.
bool SaveFile::KeyExists(const std::string& key, const std::string& file) const {
    Settle(file);
    if (const Parsed* kept = Current(file)) return static_cast<bool>(kept->doc->root().find(key));
    if (const KeyTexts* cached = CachedKeys(file)) {
        for (const auto& kv : *cached)
            if (kv.first == key) return true;
        return false;
    }
    KeyTexts keys;
    if (!FileExists(file) || !ReadKeys(file, keys)) return false;
    for (const auto& kv : keys)
        if (kv.first == key) return true;
    return false;
}

// A missing file or key is a success and writes nothing. An unreadable file is reported and left
// as it is, whereas a save would replace it. Deleting the last key leaves a file holding "{}".
IoResult SaveFile::DeleteKey(const std::string& key, const std::string& file) {
    if (!FileExists(file)) return {};
    KeyTexts keys;
    if (auto read = ReadKeys(file, keys); !read) return read;
    auto it = std::find_if(keys.begin(), keys.end(), [&](const auto& kv) { return kv.first == key; });
    if (it == keys.end()) return {};
    keys.erase(it);
    return WriteKeys(file, std::move(keys));
}
