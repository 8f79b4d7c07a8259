/*
 * Looks up code addresses in the program and libraries loaded into this process, using libdwfl.
 * The constructor lists them once, and describe() then searches that list.
 */
#include "engine/core/symbols.h"

#include <boost/core/demangle.hpp>
#include <elfutils/libdwfl.h>
#include <fmt/core.h>

#include <unistd.h>

namespace engine {
namespace {

constexpr std::size_t longest_name = 120;
// Reports that no separate debug file was found, without looking for one.
constexpr Dwfl_Callbacks loaded_files_only{.find_elf = dwfl_linux_proc_find_elf,
                                           .find_debuginfo = [](auto...) { return -1; }};

} // namespace

Symbols::Symbols() : session_(dwfl_begin(&loaded_files_only), dwfl_end)
{
    if (!session_)
        return;
    // A snapshot: an address in a library loaded later is printed as a bare number.
    dwfl_linux_proc_report(session_.get(), getpid());
    dwfl_report_end(session_.get(), nullptr, nullptr);
}

std::string Symbols::describe(const void* code) const
{
    const auto address = reinterpret_cast<Dwarf_Addr>(code);
    Dwfl_Module* binary = dwfl_addrmodule(session_.get(), address);
    if (!binary)
        return fmt::format("{}", code);

    int line = 0;
    const char* file = dwfl_lineinfo(dwfl_module_getsrc(binary, address), nullptr, &line, nullptr, nullptr, nullptr);
    // Without line data the line stays 0, and the module's name takes the place of the file.
    if (!file)
        file = dwfl_module_info(binary, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const char* symbol = dwfl_module_addrname(binary, address);
    return fmt::format("{}:{}: in {}", file, line,
                       symbol ? boost::core::demangle(symbol).substr(0, longest_name) : "?");
}

} // namespace engine
