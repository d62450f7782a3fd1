#pragma once
// The save store: records under keys in named files of one save folder.
//
//   SaveFile store(saveDir);
//   if (auto saved = store.Save("SoulData1", soulData, "SoulData1"); !saved) Debug::LogError(saved.Describe());
//   if (auto loaded = store.Load("SoulData1", soulData, "SoulData1"); !loaded) ...   // soulData unchanged
//
// A file is one JSON object, keys in the order they were first saved, each record's fields in declaration
// order. A write goes to "<file>.json.tmp" in the same folder, is flushed to disk, then renamed over the old
// file and the folder is flushed: a crash or a failed step leaves the previous file whole. A save in the
// background does the same on the store's writer thread, so the frame pays only for the text; anything that
// reads that file afterwards (through this store) waits for the write first.
// A load fills the record in place: a missing field keeps its value, an unknown field is ignored, and a
// missing, unreadable or broken file, a missing key or a field of the wrong type returns an error naming the
// file and the field, with the record left exactly as it was.
// A file read ahead (ReadAhead) is read and parsed on a thread of its own; a read of it on the frame then only
// checks that the file is unchanged. A read keeps its document for the next one in the same way.
// Files are outside input: only regular files up to BoundedJson::kMaxSaveBytes nested at most
// BoundedJson::kMaxDepth levels are read; anything else is an error like a broken file. The keys a save
// keeps beside the one it writes are copied as they stand, never parsed into values.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/BackgroundWriter.h"
#include "engine/io/IoResult.h"
#include "engine/io/Record.h"
#include "engine/io/RecordTextWriter.h"

class SaveFile {
public:
    static constexpr const char* kDefaultFile = "SaveFile";
    static constexpr const char* kExtension = ".json";

    // Steps of a write, for tests that make one of them fail.
    using WriteStep = AtomicFile::Step;

    using WriteTicket = BackgroundWriter::Ticket;

    explicit SaveFile(std::string folder);
    // Finishes the writes still on their way.
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::string& folder() const { return folder_; }
    // Full path of a named file; empty for a name that isn't a plain file name.
    std::string PathOf(const std::string& file) const;

    template <class T>
    IoResult Save(const std::string& key, const T& value, const std::string& file = kDefaultFile) {
        return SaveText(key, WriteRecordText(value, EnumForm::Number, 1), file);
    }

    // The same save, written on the writer thread; the ticket says when it is on disk and how it went.
    template <class T>
    std::shared_ptr<const WriteTicket> SaveInBackground(const std::string& key, const T& value,
                                                        const std::string& file = kDefaultFile) {
        return SaveTextInBackground(key, WriteRecordText(value, EnumForm::Number, 1), file);
    }
    std::shared_ptr<const WriteTicket> SaveTextInBackground(const std::string& key, std::string json,
                                                            const std::string& file = kDefaultFile);
    // Blocks until the file's writes on their way are on disk (or failed).
    void WaitForWrites(const std::string& file = kDefaultFile) const;

    template <class T>
    IoResult Load(const std::string& key, T& value, const std::string& file = kDefaultFile) const {
        std::shared_ptr<const FlatJson> doc;  // the parsed file as kept, not a copy of it
        if (auto read = ReadDocument(file, doc); !read) return read;
        const FlatJson::Value node = doc->root().find(key);
        if (!node) return IoResult::Fail(PathOf(file), "holds no key \"" + key + "\"", key);
        if (auto err = ReadRecord(node, value, EnumForm::Number, PathOf(file))) {
            PrefixField(*err, key);
            return IoResult(std::move(*err));
        }
        return {};
    }

    bool KeyExists(const std::string& key, const std::string& file = kDefaultFile) const;
    // Deleting a key that isn't there (or from a missing file) is not an error.
    IoResult DeleteKey(const std::string& key, const std::string& file = kDefaultFile);
    bool FileExists(const std::string& file = kDefaultFile) const;
    // Whether anything at all is at the file's path: a broken file, a link, a FIFO. Readers tell "never
    // saved" (nothing there, quietly) from "can't be read" (logged) by it.
    bool Occupied(const std::string& file = kDefaultFile) const;

    IoResult SaveJson(const std::string& key, const OrderedJson& value, const std::string& file = kDefaultFile);
    // `json` is the value's JSON text.
    IoResult SaveText(const std::string& key, std::string json, const std::string& file = kDefaultFile);
    IoResult LoadJson(const std::string& key, OrderedJson& out, const std::string& file = kDefaultFile) const;

    // Reads a whole file; any failure is an error naming the file.
    IoResult ReadDocument(const std::string& file, OrderedJson& out) const;
    // The same into a flat document, the cheaper one to read records from.
    IoResult ReadDocument(const std::string& file, FlatJson& out) const;
    // The same, sharing the document the store keeps (no copy).
    IoResult ReadDocument(const std::string& file, std::shared_ptr<const FlatJson>& out) const;

    // Starts reading and parsing the file on another thread, behind any write of it on its way. A later read
    // takes that document if the file is still the one it read; a file that changed, broke or went missing
    // meanwhile is read on the spot as before, with the same outcome and errors.
    void ReadAhead(const std::string& file);

    // Tests: return true to make that step of the next writes fail as a full disk or a crash would.
    std::function<bool(WriteStep)> failAt;

private:
    using KeyTexts = std::vector<std::pair<std::string, std::string>>;  // key, JSON text, in file order
    struct Stamp {
        unsigned long long inode = 0, size = 0;
        long long mtimeSec = 0, mtimeNsec = 0;
        bool operator==(const Stamp&) const = default;
    };
    // What this store last wrote to or read from a file: the next save of one key needn't check and parse the
    // others again. A file read whole keeps its text, split into keys only when a save needs them.
    struct Cached {
        Stamp stamp;
        KeyTexts keys;
        std::shared_ptr<const std::string> unsplit;
    };
    // A file parsed whole, with the identity it had before and after its read; no document when the read or
    // the parse failed or the file changed during it.
    struct Parsed {
        std::optional<Stamp> stamp;
        std::shared_ptr<const FlatJson> doc;
        std::shared_ptr<const std::string> text;
    };
    static Parsed ParseFile(const std::string& path);
    // The kept document of the file if it still matches the file on disk; waits for a read ahead on its way.
    const Parsed* Current(const std::string& file) const;
    static void PrefixField(RecordError& err, const std::string& key);
    static std::optional<Stamp> StampOf(const std::string& path);
    const KeyTexts* CachedKeys(const std::string& file) const;
    IoResult ReadKeys(const std::string& file, KeyTexts& out) const;
    IoResult WriteKeys(const std::string& file, KeyTexts keys);
    // The keys a save would write: the file's others kept, `key` set to `json`; an error for a bad name.
    IoResult MergeKey(const std::string& key, std::string json, const std::string& file, KeyTexts& keys);
    std::string Serialise(const KeyTexts& keys) const;
    // A write on its way to this file settles before the file is read or written again.
    void Settle(const std::string& file) const;

    std::string folder_;
    mutable std::map<std::string, Cached> cache_;
    mutable std::map<std::string, std::shared_future<Parsed>> parsed_;
    struct Pending {
        std::shared_ptr<const WriteTicket> ticket;
        KeyTexts keys;
    };
    mutable std::map<std::string, Pending> pending_;
    mutable std::unique_ptr<BackgroundWriter> writer_;  // made with the first background save
};
