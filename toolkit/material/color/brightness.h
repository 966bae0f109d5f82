#pragma once

namespace ui {

enum class Brightness { light, dark };

}  // namespace ui
