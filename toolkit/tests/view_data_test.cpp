/*
 * Checks that a widget reading ViewData is built again when the view's size or the platform
 * brightness changes, and that setting the same brightness again asks for no frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/binding/view_data.h"
#include "toolkit/testing/test_view.h"
#include "toolkit/widgets/stateless.h"
#include "toolkit/widgets/text.h"

namespace ui {
namespace {

using testing::TestView;

TEST(ViewData, SizeAndPlatformBrightnessReachTheirReaders) {
  TestView view(Builder([](BuildContext& context) -> Widget {
                  const ViewData& data = ViewData::of(context);
                  // The casts to int keep the text short: std::to_string of the double 640 would
                  // give "640.000000".
                  return Text(std::to_string(int(data.size.width)) + "x" +
                              std::to_string(int(data.size.height)) +
                              (data.platformBrightness == Brightness::dark ? " dark" : " light"));
                }),
                {640, 480});
  view.frame();
  EXPECT_EQ(view.canvas().texts(), (std::vector<std::string>{"640x480 light"}));
  view.setBrightness(ENGINE_BRIGHTNESS_DARK);
  ASSERT_TRUE(view.pump());
  EXPECT_EQ(view.canvas().texts(), (std::vector<std::string>{"640x480 dark"}));
  view.resize({700, 500});
  ASSERT_TRUE(view.pump());
  EXPECT_EQ(view.canvas().texts(), (std::vector<std::string>{"700x500 dark"}));
  // The brightness is already dark and the last pump used up the resize, so a request seen now
  // could only come from this call.
  view.setBrightness(ENGINE_BRIGHTNESS_DARK);
  EXPECT_FALSE(view.frameRequested());
}

}  // namespace
}  // namespace ui
