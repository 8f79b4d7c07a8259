// What the fuzz targets share. Each defines `try_input`; a crash, a hang or a stray exception in it is a finding.
#pragma once

#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

void try_input(std::string_view input);

// A silent run in which any fault is a finding. It needs no baking: the files that it reads are text, but for one.
struct FuzzRun {
    FuzzRun()
    {
        engine::files().add_search_path(COMPILED_ASSETS, true);
        run.set_error_handler([](const std::exception&) { std::abort(); });
    }

    engine::TemporaryDir data_dir;
    engine::Runtime run{{.asset_dir = SOURCE_ASSETS, .data_dir = data_dir.path(), .log = [](std::string_view) {}}};
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    try_input({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
