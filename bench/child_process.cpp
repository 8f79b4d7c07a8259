/*
 * Starts a program with pipes in place of its standard streams, exchanges lines with it and reads
 * its memory figures from /proc. The constructor wires up the pipes and spawns the child; after
 * that, output is buffered for each stream until a whole line can be handed out. Stopping closes
 * the child's input, signals it and reaps it, and the destructor does this too before it closes
 * the remaining pipe ends.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

extern char** environ;

namespace bench {
namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

std::array<int, 2> make_pipe()
{
    std::array<int, 2> ends{};
    // Close-on-exec keeps this program's ends out of the child; the copies that dup2 makes for the
    // child do not carry the flag.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        fail("cannot make a pipe");
    return ends;
}

} // namespace

std::filesystem::path programs_dir()
{
    // Follows the link to the running executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

ChildProcess::ChildProcess(const std::filesystem::path& program, const Options& options)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const auto input = make_pipe();
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    in_ = input[1];

    std::vector<int> child_ends{input[0]};
    const auto connect = [&](Output output, int target, Pipe& pipe) {
        if (output == Output::discarded) {
            // The pipe keeps its fd of -1 here, which is how read_line knows that the stream is
            // not read.
            posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_WRONLY, 0);
            return;
        }
        const auto ends = make_pipe();
        posix_spawn_file_actions_adddup2(&actions, ends[1], target);
        child_ends.push_back(ends[1]);
        pipe.fd = ends[0];
    };
    connect(options.out, STDOUT_FILENO, out_);
    connect(options.err, STDERR_FILENO, err_);

    std::vector<std::string> words{program.string()};
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> argv;
    // The pointers are taken only after the last word is in, since a growing vector would move the
    // strings.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The caller's settings come first, so a lookup that takes the first match finds them before
    // inherited ones.
    std::vector<std::string> settings(options.environment);
    for (char** setting = environ; *setting; ++setting)
        settings.emplace_back(*setting);
    std::vector<char*> envp;
    for (std::string& setting : settings)
        envp.push_back(setting.data());
    envp.push_back(nullptr);

    // Taken just before the spawn, so that timings from it include creating the process.
    started_ = Clock::now();
    const int status = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this program held a write end open, reading would never see the end of the child's
    // output.
    for (const int end : child_ends)
        close(end);
    if (status != 0) {
        // posix_spawn returns its error instead of setting errno, which fail reads.
        errno = status;
        fail("cannot start " + program.string());
    }
}

ChildProcess::~ChildProcess()
{
    stop();
    for (const int fd : {in_, out_.fd, err_.fd}) {
        if (fd >= 0)
            close(fd);
    }
}

std::optional<std::string> ChildProcess::read_line(Output Options::*stream, Clock::duration patience)
{
    Pipe& pipe = stream == &Options::out ? out_ : err_;
    if (pipe.fd < 0)
        throw std::logic_error("that output is not read");
    // One deadline covers the whole call, however many chunks a line arrives in.
    const auto deadline = Clock::now() + patience;
    for (;;) {
        // Looked for before reading, because one chunk can bring several lines; the rest stay in
        // pending for later calls.
        if (const auto end = pipe.pending.find('\n'); end != std::string::npos) {
            std::string line = pipe.pending.substr(0, end);
            pipe.pending.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd waiting{pipe.fd, POLLIN, 0};
        if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0)
            return std::nullopt;
        std::array<char, 4096> chunk{};
        const ssize_t count = read(pipe.fd, chunk.data(), chunk.size());
        if (count <= 0)
            return std::nullopt;
        pipe.pending.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

void ChildProcess::write_line(const std::string& line)
{
    const std::string whole = line + '\n';
    // A pipe may take only part of the line, so this goes on from what was sent.
    for (std::size_t sent = 0; sent < whole.size();) {
        const ssize_t count = write(in_, whole.data() + sent, whole.size() - sent);
        if (count <= 0)
            fail("cannot write to the program");
        sent += static_cast<std::size_t>(count);
    }
}

double ChildProcess::status_mb(const std::string& field) const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string name; status >> name;) {
        if (name == field + ":") {
            double kilobytes = 0;
            status >> kilobytes;
            // The kernel gives these fields in kB: 2048 becomes 2.
            return kilobytes / 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    throw std::runtime_error("no " + field + " in the status of the program");
}

void ChildProcess::stop()
{
    if (pid_ < 0)
        return;
    // A child that reads until its input ends can finish by itself.
    if (in_ >= 0) {
        close(in_);
        in_ = -1;
    }
    kill(pid_, SIGTERM);
    constexpr int patience_rounds = 500;
    int status = 0;
    // 500 rounds of 10 ms give it about five seconds before it is killed.
    for (int round = 0; round < patience_rounds; ++round) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    // Marks the child as reaped, so that a second call does nothing.
    pid_ = -1;
}

} // namespace bench
