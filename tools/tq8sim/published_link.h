// A symbolic link that names our pseudo-terminal for the console (for example
// the per-user port override), removed again when the simulator ends.
#pragma once

#include <string>

namespace tq8sim {

class PublishedLink {
  public:
    // Creates path -> target, with missing parent folders. An existing
    // symbolic link (left by an earlier run) is replaced; any other file at
    // the path is left alone and the call throws std::runtime_error.
    PublishedLink(std::string path, std::string target);
    ~PublishedLink();
    PublishedLink(const PublishedLink&) = delete;
    PublishedLink& operator=(const PublishedLink&) = delete;

    // Removes the link if it still points at our target. Safe to call twice.
    void remove();

  private:
    std::string path_;
    std::string target_;
};

}  // namespace tq8sim
