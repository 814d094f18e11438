// Steps a test runs in a child process of its own, so that what they change
// about the process (its user, its limits, its signal dispositions) ends with
// them.
#pragma once

#include <functional>

namespace tq8test {

// Runs body in a child and gives back what it returned (0 to 254); -1 when the
// child could not start or did not end by returning from body.
int runInChild(const std::function<int()>& body);

// As runInChild, with body running as user nobody, as a user other than root
// would; -1 as well when the child cannot become nobody (only root can).
int runAsNobody(const std::function<int()>& body);

}  // namespace tq8test
