#include "engine/io/Record.h"

std::string RecordError::Describe() const {
    std::string out = file.empty() ? std::string() : file + ": ";
    if (!field.empty()) out += field + " ";
    return out + message;
}

void RecordReader::Fail(const std::string& message) {
    if (error_) return;
    std::string field;
    for (const auto& p : path_) field += p;
    error_ = RecordError{file_, field, message};
}
