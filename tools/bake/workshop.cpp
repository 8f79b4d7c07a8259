/*
 * Runs other programs against files in a private folder that lives as long as its owner. Callers
 * put input there with `write`, pass full paths from `file` to `run`, and collect results with
 * `read`. A program starts in the caller's working directory, so a bare scratch name would not be
 * found.
 */
#include "bake/workshop.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace bw::bake {

namespace fs = std::filesystem;

Workshop::Workshop()
{
    // `mkdtemp` replaces the six X's in this very buffer, so it has to be a writable string.
    std::string pattern = fs::temp_directory_path() / "bubblewick-bake-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder");
    folder_ = pattern;
}

Workshop::~Workshop()
{
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string Workshop::read(const std::string& name) const
{
    std::ostringstream content;
    content << std::ifstream(file(name), std::ios::binary).rdbuf();
    return std::move(content).str();
}

void Workshop::write(const std::string& name, std::string_view content) const
{
    // Without the flush, a full disk could go unnoticed until the stream closed, after the test.
    if (!(std::ofstream(file(name), std::ios::binary) << content << std::flush))
        throw std::runtime_error(fmt::format("cannot write {}", file(name)));
}

std::string Workshop::run(std::vector<std::string> command) const
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // Each run overwrites this scratch file, so the name is taken.
    const std::string transcript = "transcript.txt";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, file(transcript).c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    // Must follow the opening of standard output, whose descriptor it copies; both streams then
    // share one file position and keep their order.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // The error number is the return value here, not `errno`.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());

    int status = 0;
    // Status is zero only for a normal exit with code 0; a signal also counts as failure.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), read(transcript)));
    return read(transcript);
}

} // namespace bw::bake
