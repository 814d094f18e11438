/*
 * Runs a function in a forked child and returns its result through the exit status. runAsNobody
 * puts the change of user in front of the body and hands both to runInChild, so the parent keeps
 * its own user.
 */
#include "child_process.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tq8test {

namespace {

// What a child returns when it could not set itself up for body.
constexpr int kNotRun = 255;

}  // namespace

int runInChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // _exit skips the exit handlers and buffered output copied from the parent.
        _exit(body() & 0xFF);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == kNotRun) {
        return -1;
    }
    return WEXITSTATUS(status);
}

int runAsNobody(const std::function<int()>& body) {
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) {
        return -1;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    return runInChild([&] {
        // setuid comes last: afterwards the child may no longer change its groups.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
            return kNotRun;
        }
        return body();
    });
}

}  // namespace tq8test
