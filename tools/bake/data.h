// Data files: parsed, so that a slip fails the build, and copied as they are.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <pugixml.hpp>

#include <string>

namespace bw::bake {

class Job;

// Both throw on a malformed file, naming it if it is not the job's own source. A key given twice is malformed.
nlohmann::json read_json(Job& job, const std::string& path);
pugi::xml_document read_xml(Job& job, const std::string& path);

void copy_json(Job& job);
void copy_xml(Job& job);
void copy_text(Job& job);

// A protocol-buffers descriptor set. A second copy goes under "assets/", where the game looks for it on a phone.
void bake_descriptors(Job& job);

} // namespace bw::bake
