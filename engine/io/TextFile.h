#pragma once
// A plain UTF-8 text file written line by line (the authoring dumps). Paths are relative to the working
// folder. Text is written as given, no byte-order mark, "\n" line ends.
//
//   TextFile f = TextFile::Append("../ItemData.csv");   // created when missing
//   if (f.IsOpen()) { f.WriteLine("1000,ソード"); f.Close(); }
#include <cstdio>
#include <string>
#include <string_view>

class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&& other) noexcept;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // A new empty file, replacing one that was there.
    static TextFile Create(const std::string& path);
    // Opens for appending, creating the file when missing.
    static TextFile Append(const std::string& path);

    bool IsOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }
    // Why the last open, write, flush or close failed.
    const std::string& error() const { return error_; }

    bool Write(std::string_view text);
    bool WriteLine(std::string_view text);
    bool Flush();
    bool Close();

    // The whole content of a text file, or nothing when it can't be read.
    static bool ReadAll(const std::string& path, std::string& out);

private:
    static TextFile Open(const std::string& path, const char* mode);
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
};
