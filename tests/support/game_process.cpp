// game_process.cpp -- child process control for end-to-end tests.

#include "tests/support/game_process.h"

#include "tests/support/temp_dir.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Splits the seconds into whole seconds and nanoseconds: 0.05 gives tv_sec 0 and tv_nsec 50000000.
// When a signal interrupts nanosleep, it writes the time still left back into ts, so the loop
// sleeps only the rest and does not start over.
void sleep_seconds(double seconds)
{
    struct timespec ts;
    ts.tv_sec = (time_t)seconds;
    ts.tv_nsec = (long)((seconds - (double)ts.tv_sec) * 1e9);
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// In the child: points the descriptor fd at a new file of the working folder.
static bool redirect_to_file(int fd, const char *name)
{
    // O_TRUNC empties any file an earlier run left in the folder, so out() and err() show only
    // this run's output.
    int file = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) {
        return false;
    }
    // Once dup2 has made fd refer to the file, the extra descriptor is no longer needed and is
    // closed.
    bool ok = dup2(file, fd) == fd;
    close(file);
    return ok;
}

GameProcess::GameProcess(const std::string &dir, const std::vector<std::string> &env,
                         const std::string &program, bool capture_output)
    : dir_(dir)
{
    // A failed fork returns -1, which is stored in pid_, so started() reports false and the other
    // members do nothing to it.
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) {
            // Every setup failure in the child ends it with status 127. _exit skips the
            // destructors and atexit handlers of the parent's state that the child copied.
            _exit(127);
        }
        if (capture_output && (!redirect_to_file(STDOUT_FILENO, "stdout.txt") ||
                               !redirect_to_file(STDERR_FILENO, "stderr.txt"))) {
            _exit(127);
        }
        // An overwrite flag of 0 keeps a driver already set in the environment. The env entries
        // applied next can still replace or unset it.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        for (const std::string &e : env) {
            if (e.find('=') == std::string::npos) {
                unsetenv(e.c_str());
            } else {
                // putenv keeps the pointer it is given rather than a copy, so the strdup copy must
                // outlive the call; the exec that follows replaces the process anyway.
                putenv(strdup(e.c_str()));
            }
        }
        execl(program.c_str(), program.c_str(), (char *)nullptr);
        _exit(127);
    }
    pid_ = pid;
}

GameProcess::~GameProcess()
{
    // Kills and waits for a child that was not yet collected, so none is left running or left as a
    // zombie.
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool GameProcess::running()
{
    if (pid_ <= 0 || reaped_) {
        return false;
    }
    int status;
    // With WNOHANG, waitpid returns 0 while the child still runs. A child can be collected only
    // once, so its status is kept for wait_exit.
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        reaped_ = true;
        status_ = status;
        return false;
    }
    return true;
}

std::string GameProcess::log() const
{
    return read_file(dir_ + "/console.txt");
}

std::string GameProcess::out() const
{
    return read_file(dir_ + "/stdout.txt");
}

std::string GameProcess::err() const
{
    return read_file(dir_ + "/stderr.txt");
}

bool GameProcess::wait_for_log(const std::string &text, double seconds)
{
    // Polls every 0.05 s, so the default 20 s allows up to 400 polls. After the program ends, the
    // log is read once more, because it may have written the text just before exiting.
    for (double waited = 0; waited < seconds; waited += 0.05) {
        if (log().find(text) != std::string::npos) {
            return true;
        }
        if (!running()) {
            return log().find(text) != std::string::npos;
        }
        sleep_seconds(0.05);
    }
    return false;
}

void GameProcess::signal(int sig)
{
    if (pid_ > 0 && !reaped_) {
        kill(pid_, sig);
    }
}

int GameProcess::wait_exit(double seconds)
{
    for (double waited = 0; waited < seconds && running(); waited += 0.05) {
        sleep_seconds(0.05);
    }
    // The child still being uncollected here means the wait timed out.
    if (!reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        reaped_ = true;
        return -1;
    }
    if (WIFEXITED(status_)) {
        // Exit statuses above 127 come back negative through the signed char, for example 255
        // becomes -1.
        return (signed char)WEXITSTATUS(status_);
    }
    if (WIFSIGNALED(status_)) {
        // For example, a child ended by SIGTERM (15) gives -1015.
        return -1000 - WTERMSIG(status_);
    }
    return -1;
}

std::string run_command(const std::string &command)
{
    std::string out;
    // If popen fails, the result is an empty string.
    FILE *p = popen(command.c_str(), "r");
    if (!p) {
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), p)) > 0) {
        out.append(buf, n);
    }
    pclose(p);
    return out;
}
