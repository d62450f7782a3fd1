#pragma once
// The keys of an authored file that may not be left out: those that identify an entry or refer to another
// record (ids, kinds, targets). Every other key may be left out and takes its field's declared default.
//
//   static const char* const kRequired[] = {"SCs", "SCs[].ToSPID", "SCs[].FromSPIDs[].eSPID"};
//   auto errors = RequiredKeys(doc, file, kRequired);   // "SCs[1].ToSPID is missing ..."
//
// A path is keys joined by "."; "name[]" stands for every element of that list. Only the last key of a path
// is required by it: a missing list on the way is reported by its own path, if that is listed.
#include <span>
#include <string>
#include <vector>

#include "engine/io/Record.h"

std::vector<RecordError> RequiredKeys(const OrderedJson& doc, const std::string& file,
                                      std::span<const char* const> paths);
