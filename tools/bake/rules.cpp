#include "bake/rules.h"

#include "bake/data.h"
#include "bake/font.h"
#include "bake/picture.h"
#include "bake/sound.h"
#include "bake/texts.h"
#include "bake/typeface.h"

namespace bw::bake {

namespace {

// A suffix stands above any shorter one that it ends in.
constexpr Rule rules[] = {
    {"data/texts", bake_texts},          //
    {".font.xml", bake_font},            //
    {".clear.jpg.svg", bake_clear_jpeg}, //
    {".typeface", copy_typeface},        //
    {".jpg.svg", bake_jpeg},             //
    {".svg", bake_png},                  //
    {".abc", bake_score},                //
    {".sox", bake_recipe},               //
    {".proto", bake_descriptors},        //
    {".json", copy_json},                //
    {".ExportJson", copy_json},          //
    {".xml", copy_xml},                  //
    {".tmx", copy_xml},                  //
    {".tsx", copy_xml},                  //
    {".plist", copy_xml},                //
    {".def", copy_xml},                  //
    {".txt", copy_text},                 //
    {".lua", copy_text},                 //
};

} // namespace

const Rule* rule_for(std::string_view path)
{
    for (const Rule& rule : rules) {
        if (path.ends_with(rule.suffix))
            return &rule;
    }
    return nullptr;
}

} // namespace bw::bake
