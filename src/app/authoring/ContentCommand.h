// `hollowmere content check [DIR]`: every problem of the authored content, tables and scene files;
// `hollowmere content classes [NAME]`: what a scene file may write for each class.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/basics/ContentProblem.h"

namespace hm {

struct Invocation;

// The problems of the tables under contentDir and of the scene files in its scenes folder, in that order.
ContentProblems checkContent(const std::string& contentDir, const ClassRegistry& classes);

// Prints each problem as "file:line: message" to err; true when there were none.
bool reportContent(const std::string& contentDir, std::ostream& err);

// The same for the tables alone: the game refuses to start on broken ones.
bool reportTables(const std::string& contentDir, std::ostream& err);

// The scenes of a content folder, by name, in order: its scene files that name a scene (a file of
// pieces only is none).
std::vector<std::string> sceneNames(const std::string& contentDir);

int runContentCheck(const Invocation& inv);
// `hollowmere content classes [NAME]`: the reference of the registered classes, or of one.
int runContentClasses(const Invocation& inv);

}  // namespace hm
