// Every registered scene through the real binary, each in its own temporary
// data and cache folders (two scenes write slot 0 and the exit autosave):
// the run ends with status 0 and leaves one 1280 x 720 picture.
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "game/states/state_by_name.h"
#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

class EverySceneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EverySceneTest, RunsHeadlessAndWritesAFullSizePicture) {
    testsupport::RunOptions o;
    o.workDir = testsupport::makeTempDir("work");
    o.args = {"--state", GetParam(), "--headless", "--window", "1280", "720", "--png", "out.png"};
    testsupport::RunResult const r = testsupport::runGame(o);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    cairo_surface_t* picture = cairo_image_surface_create_from_png((o.workDir + "/out.png").c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(picture), 1280);
    EXPECT_EQ(cairo_image_surface_get_height(picture), 720);
    cairo_surface_destroy(picture);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EverySceneTest, ::testing::ValuesIn(game::stateNames()),
                         [](testing::TestParamInfo<std::string> const& info) { return info.param; });

}  // namespace
