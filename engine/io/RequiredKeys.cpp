/*
 * Checks a parsed document against dotted paths and collects an error for each required key that
 * is absent. Each path is cut into steps, and a recursive walk follows them down, branching at
 * lists. The walk builds the readable path of the spot it has reached, which goes into the error.
 */
#include "engine/io/RequiredKeys.h"

#include <string_view>

namespace {
struct Step {
    // A view into the path's own characters, which must outlive the steps.
    std::string_view key;
    bool each = false;  // "key[]"
};

std::vector<Step> Steps(std::string_view path) {
    std::vector<Step> out;
    while (!path.empty()) {
        size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        Step s{part};
        // "SCs[]" becomes key "SCs" with each set; a bare "[]" is too short and stays an ordinary
        // key.
        if (part.size() > 2 && part.substr(part.size() - 2) == "[]") s = {part.substr(0, part.size() - 2), true};
        out.push_back(s);
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return out;
}

void Walk(const OrderedJson& node, const std::vector<Step>& steps, size_t at, const std::string& where,
          const std::string& file, std::vector<RecordError>& errors) {
    if (at == steps.size() || !node.is_object()) return;  // a wrong type is the record reader's to report
    const Step& step = steps[at];
    std::string field = where.empty() ? std::string(step.key) : where + "." + std::string(step.key);
    auto it = node.find(step.key);
    // Only absence counts: a key that holds null is found and passes.
    if (it == node.end()) {
        // A missing list or object on the way is reported by its own path, when that is required.
        if (at + 1 < steps.size()) return;
        errors.push_back({file, field, "is missing; it identifies the entry or names another record, so it has no default"});
        return;
    }
    if (!step.each) return Walk(*it, steps, at + 1, field, file, errors);
    if (!it->is_array()) return;
    for (size_t i = 0; i < it->size(); ++i) {
        // List positions count from 0, so the second element of SCs is walked as "SCs[1]".
        std::string element = field;
        element += '[';
        element += std::to_string(i);
        element += ']';
        Walk((*it)[i], steps, at + 1, element, file, errors);
    }
}
}  // namespace

std::vector<RecordError> RequiredKeys(const OrderedJson& doc, const std::string& file,
                                      std::span<const char* const> paths) {
    std::vector<RecordError> errors;
    for (const char* path : paths) {
        std::vector<Step> steps = Steps(path);
        Walk(doc, steps, 0, "", file, errors);
    }
    return errors;
}
