#include "shell/settings.h"

#include "support/run_test.h"

#include <fstream>

namespace bw {
namespace {

class SettingsTest : public RunTest {
protected:
    Settings with_own_file(std::string_view content)
    {
        std::ofstream(data_dir.path() / "settings.json") << content;
        return read_settings(data_dir.path());
    }
};

TEST_F(SettingsTest, TheUsersFileOverridesKeyByKey)
{
    EXPECT_FALSE(settings().developer_mode);
    const Settings own = with_own_file(R"({"developer_mode": true, "test_host": "calls.example.com"})");
    EXPECT_TRUE(own.developer_mode);
    EXPECT_EQ(own.test_host, "calls.example.com");
    EXPECT_EQ(own.config_port, 6666);
}

TEST_F(SettingsTest, ABrokenFileIsReportedWithoutItsContentAndChangesNothing)
{
    for (const char* content : {R"({"developer_mode": true, "test_key": "secret)", //
                                R"({"developer_mode": true, "test_port": "secret"})",
                                R"({"developer_mode": true, "test_kee": "secret"})"}) {
        EXPECT_FALSE(with_own_file(content).developer_mode) << content;
        EXPECT_EQ(take_faults(), 1) << content;
    }
    EXPECT_FALSE(log.contains("secret"));
}

} // namespace
} // namespace bw
