// The threads that decode pictures while the game's thread goes on.
#include "engine/render/decoders.h"
#include "engine/storage/data_error.h"
#include "engine/storage/files.h"
#include "support/run_test.h"

#include <vector>

namespace engine {
namespace {

using PictureDecoding = RunTest;

TEST_F(PictureDecoding, GivesWhatADecodingHereGivesAndReportsABrokenPicture)
{
    const std::vector<std::string> paths{"CUI/images/1.png", "CUI/images/battleBg.jpg", "CUI/fonts/hk_48.png",
                                         "CUI/kit/rays.png"};
    std::vector<std::string> contents;
    for (const std::string& path : paths)
        contents.push_back(files().read(path).value());

    std::vector<std::future<Bitmap>> decoded;
    std::future<Bitmap> broken;
    {
        Decoders decoders;
        // Many more than there are threads, so that most wait in the queue, and the last are still waiting when the
        // decoders end: they are decoded all the same.
        for (int round = 0; round < 10; ++round) {
            for (const std::string& content : contents)
                decoded.push_back(decoders.decode(content));
        }
        broken = decoders.decode(contents[0].substr(0, 100));
    }
    for (std::size_t at = 0; at < decoded.size(); ++at) {
        const Bitmap bitmap = decoded[at].get();
        const Bitmap here = Bitmap::decode(contents[at % contents.size()]);
        ASSERT_EQ(bitmap.size(), here.size()) << paths[at % paths.size()];
        EXPECT_EQ(bitmap.opaque(), here.opaque());
        for (const auto& [x, y] : {std::pair{0, 0}, {7, 5}, {static_cast<int>(here.size().width) - 1, 2}})
            EXPECT_EQ(bitmap.pixel(x, y), here.pixel(x, y)) << paths[at % paths.size()];
    }
    EXPECT_THROW(broken.get(), DataError);
}

} // namespace
} // namespace engine
