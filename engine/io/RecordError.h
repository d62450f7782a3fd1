#pragma once
#include <string>

// What went wrong reading or writing a file: the file, the field when one is to blame, and why.
struct RecordError {
    std::string file;   // the file read, when known
    std::string field;  // dotted path of the field, e.g. "CDats[2].DECKs[0].ID"
    std::string message;
    std::string Describe() const;
};
