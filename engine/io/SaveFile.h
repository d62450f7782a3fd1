#pragma once
// The save store: records under keys in named files of one save folder.
//
//   SaveFile store(saveDir);
//   store.Save("SoulData1", soulData, "SoulData1");          // error or nullopt
//   if (store.KeyExists("SoulData1", "SoulData1")) store.Load("SoulData1", soulData, "SoulData1");
//
// A file is one JSON object, keys in the order they were first saved, each record's fields in declaration
// order. A write goes to "<file>.json.tmp" in the same folder, is flushed to disk, then renamed over the old
// file and the folder is flushed: a crash or a failed step leaves the previous file whole.
// A load fills the record in place: a missing field keeps its value, an unknown field is ignored, and a
// missing, unreadable or broken file, a missing key or a field of the wrong type returns an error naming the
// file and the field, with the record left exactly as it was.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/Record.h"
#include "engine/io/RecordTextWriter.h"

class SaveFile {
public:
    static constexpr const char* kDefaultFile = "SaveFile";
    static constexpr const char* kExtension = ".json";

    // Steps of a write, for tests that make one of them fail.
    using WriteStep = AtomicFile::Step;

    explicit SaveFile(std::string folder);

    const std::string& folder() const { return folder_; }
    // Full path of a named file; empty for a name that isn't a plain file name.
    std::string PathOf(const std::string& file) const;

    template <class T>
    std::optional<RecordError> Save(const std::string& key, const T& value, const std::string& file = kDefaultFile) {
        return SaveText(key, WriteRecordText(value, EnumForm::Number, 1), file);
    }

    template <class T>
    std::optional<RecordError> Load(const std::string& key, T& value, const std::string& file = kDefaultFile) const {
        OrderedJson node;
        if (auto err = LoadJson(key, node, file)) return err;
        auto err = ReadRecord(node, value, EnumForm::Number, PathOf(file));
        if (err) PrefixField(*err, key);
        return err;
    }

    bool KeyExists(const std::string& key, const std::string& file = kDefaultFile) const;
    // Deleting a key that isn't there (or from a missing file) is not an error.
    std::optional<RecordError> DeleteKey(const std::string& key, const std::string& file = kDefaultFile);
    bool FileExists(const std::string& file = kDefaultFile) const;

    std::optional<RecordError> SaveJson(const std::string& key, const OrderedJson& value, const std::string& file = kDefaultFile);
    // `json` is the value's JSON text.
    std::optional<RecordError> SaveText(const std::string& key, std::string json, const std::string& file = kDefaultFile);
    std::optional<RecordError> LoadJson(const std::string& key, OrderedJson& out, const std::string& file = kDefaultFile) const;

    // Reads a whole file; any failure is an error naming the file.
    std::optional<RecordError> ReadDocument(const std::string& file, OrderedJson& out) const;

    // Tests: return true to make that step of the next writes fail as a full disk or a crash would.
    std::function<bool(WriteStep)> failAt;

private:
    using KeyTexts = std::vector<std::pair<std::string, std::string>>;  // key, JSON text, in file order
    struct Stamp {
        unsigned long long inode = 0, size = 0;
        long long mtimeSec = 0, mtimeNsec = 0;
        bool operator==(const Stamp&) const = default;
    };
    // What this store last wrote to a file: the next save of one key needn't parse the others again.
    struct Cached {
        Stamp stamp;
        KeyTexts keys;
    };
    static void PrefixField(RecordError& err, const std::string& key);
    std::optional<Stamp> StampOf(const std::string& path) const;
    const KeyTexts* CachedKeys(const std::string& file) const;
    std::optional<RecordError> ReadKeys(const std::string& file, KeyTexts& out) const;
    std::optional<RecordError> WriteKeys(const std::string& file, KeyTexts keys);

    std::string folder_;
    mutable std::map<std::string, Cached> cache_;
};
