/*
 * Parses data files to catch mistakes, then passes on the text as it was read, not a rewritten
 * form. Parse errors of both libraries leave here as std::runtime_error, which the bakery records
 * as the source's failure. Descriptors go another way: protoc compiles them into a workshop file,
 * and the result is written twice.
 */
#include "bake/data.h"

#include "bake/job.h"
#include "bake/workshop.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace bw::bake {

using nlohmann::json;

namespace {

// The bakery already puts the job's own source before the reason.
std::runtime_error malformed(const Job& job, const std::string& path, const std::string& reason)
{
    return std::runtime_error(path == job.source() ? reason : fmt::format("{}: {}", path, reason));
}

} // namespace

json read_json(Job& job, const std::string& path)
{
    // One set of keys for each object still open: {"a": {"a": 1}} passes, {"a": 1, "a": 2} does
    // not.
    std::vector<std::set<std::string>> open_objects;
    const auto refuse_repeated_keys = [&](int, json::parse_event_t event, const json& parsed) {
        if (event == json::parse_event_t::object_start)
            open_objects.emplace_back();
        else if (event == json::parse_event_t::object_end)
            open_objects.pop_back();
        else if (event == json::parse_event_t::key && !open_objects.back().insert(parsed.get<std::string>()).second)
            throw malformed(job, path, fmt::format("the key {} is given twice", parsed.dump()));
        return true;
    };
    try {
        return json::parse(job.read(path), refuse_repeated_keys);
    } catch (const json::exception& error) {
        // The error for a repeated key is no json::exception, so it passes this handler unwrapped.
        throw malformed(job, path, error.what());
    }
}

pugi::xml_document read_xml(Job& job, const std::string& path)
{
    const std::string text = job.read(path);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw malformed(job, path, fmt::format("line {}: {}", line, result.description()));
    }
    return document;
}

void copy_json(Job& job)
{
    read_json(job, job.source());
    copy_text(job);
}

void copy_xml(Job& job)
{
    read_xml(job, job.source());
    copy_text(job);
}

void copy_text(Job& job)
{
    job.write(job.source(), job.read(job.source()));
}

void bake_descriptors(Job& job)
{
    const Workshop workshop;
    const std::filesystem::path source = job.input(job.source());
    // protoc accepts a source only below its --proto_path.
    workshop.run({"protoc", "--proto_path=" + source.parent_path().string(),
                  "--descriptor_set_out=" + workshop.file("set.pb"), source});
    for (const std::string folder : {"", "assets/"})
        job.write(folder + job.stem() + ".pb", workshop.read("set.pb"));
}

} // namespace bw::bake
