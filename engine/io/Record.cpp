/*
 * Records a read's failure with the path of the field being read, and turns it into one line of
 * text.
 */
#include "engine/io/Record.h"

std::string RecordError::Describe() const {
    std::string out = file.empty() ? std::string() : file + ": ";
    if (!field.empty()) out += field + " ";
    return out + message;
}

void RecordReaderBase::Fail(const std::string& message) {
    // The first error is kept; later calls can't replace it.
    if (error_) return;
    std::string field;
    for (const auto& step : path_) {
        if (!step.name.empty()) {
            // Steps "gear", index 2, "ID" become "gear[2].ID": no dot before an index.
            if (!field.empty()) field += '.';
            field += step.name;
        } else {
            // Built by appending: GCC 12 at -O2 flags "[" + to_string(i) as an overlapping copy.
            field += '[';
            field += std::to_string(step.index);
            field += ']';
        }
    }
    error_ = RecordError{file_, field, message};
}
