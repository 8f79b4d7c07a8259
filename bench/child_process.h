// A program that a benchmark starts beside itself, talked to through pipes and weighed through /proc.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// The folder of this program, which also holds the game and the bare program.
std::filesystem::path programs_dir();

class ChildProcess {
public:
    enum class Output { read, discarded };

    struct Options {
        std::vector<std::string> arguments;
        // NAME=VALUE, added to this program's environment.
        std::vector<std::string> environment;
        Output out = Output::read;
        Output err = Output::discarded;
    };

    ChildProcess(const std::filesystem::path& program, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Nothing once the stream has ended or the time is up.
    std::optional<std::string> read_line(Output Options::*stream, Clock::duration patience = std::chrono::seconds(60));
    std::optional<std::string> read_out(Clock::duration patience = std::chrono::seconds(60))
    {
        return read_line(&Options::out, patience);
    }
    std::optional<std::string> read_err(Clock::duration patience = std::chrono::seconds(60))
    {
        return read_line(&Options::err, patience);
    }
    void write_line(const std::string& line);

    // A field of /proc/PID/status such as VmHWM or VmRSS, in megabytes.
    double status_mb(const std::string& field) const;

    // Asks it to end, then waits; kills it if it takes too long.
    void stop();

    Clock::time_point started() const { return started_; }

private:
    struct Pipe {
        int fd = -1;
        std::string pending;
    };

    pid_t pid_ = -1;
    Clock::time_point started_;
    int in_ = -1;
    Pipe out_;
    Pipe err_;
};

} // namespace bench
