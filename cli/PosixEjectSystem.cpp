/*
 * Answers EjectSystem with real POSIX calls. Run starts a program with both its output streams on
 * one pipe, reads that pipe to its end and only then collects the exit status. Failures before the
 * start leave the result at its defaults, with ran false.
 */
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "EjectSystem.h"

extern char** environ;

namespace {

class PosixEjectSystem : public EjectSystem {
public:
    bool IsExecutable(const std::string& path) const override { return access(path.c_str(), X_OK) == 0; }

    ToolResult Run(const std::string& path, const std::vector<std::string>& arguments) override
    {
        ToolResult result;
        // posix_spawn cannot always report a program that fails to start (under qemu-user the
        // child just exits 127), so what cannot be executed is not started.
        if (!IsExecutable(path)) return result;
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return result;
        // Closes the read end in the child at exec, so that only this process holds it.
        fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

        // The pointers borrow the callers' strings, which outlive the spawn; the list must end in
        // a null pointer.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);

        pid_t child = 0;
        const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Must come before the reading: while this process held a write end, read would never
        // report the end of the output.
        close(pipeEnds[1]);
        if (spawned == 0) {
            char buffer[4096];
            ssize_t count;
            // Reading comes before waitpid because a child that fills the pipe blocks until
            // someone empties it. An interrupted read is tried again.
            while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
                if (count > 0) result.output.append(buffer, static_cast<std::size_t>(count));
        }
        close(pipeEnds[0]);
        if (spawned != 0) return result;

        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        result.ran = true;
        // A child ended by a signal has no exit status, so exitCode stays -1 and signal tells
        // which one it was.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        return result;
    }

    bool ReadKernelFile(const std::string& path, std::string& text) const override
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !in.bad();
    }
};

} // namespace

EjectSystem& SystemEjectSystem()
{
    static PosixEjectSystem system;
    return system;
}
