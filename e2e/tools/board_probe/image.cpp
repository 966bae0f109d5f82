#include "e2e/tools/board_probe/image.h"

#include <fstream>
#include <stdexcept>

namespace probe {
namespace {

// PPM header tokens are separated by white space; '#' starts a comment line.
int readHeaderNumber(std::istream& in) {
  in >> std::ws;
  while (in.peek() == '#') {
    std::string comment;
    std::getline(in, comment);
    in >> std::ws;
  }
  int value = -1;
  in >> value;
  return value;
}

}  // namespace

Image Image::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  if (!(in >> magic) || magic != "P6") throw std::runtime_error(path + ": not a P6 PPM image");
  Image image;
  image.width_ = readHeaderNumber(in);
  image.height_ = readHeaderNumber(in);
  const int maxValue = readHeaderNumber(in);
  if (image.width_ <= 0 || image.height_ <= 0 || (maxValue != 255 && maxValue != 65535)) {
    throw std::runtime_error(path + ": unsupported PPM header");
  }
  in.get();  // the one white-space byte before the pixels
  // 16-bit samples are big-endian; their high byte is the 8-bit value.
  const size_t bytesPerSample = maxValue == 255 ? 1 : 2;
  std::vector<uint8_t> samples(static_cast<size_t>(image.width_) * image.height_ * 3 *
                               bytesPerSample);
  if (!in.read(reinterpret_cast<char*>(samples.data()), samples.size())) {
    throw std::runtime_error(path + ": truncated PPM image");
  }
  image.rgb_.resize(samples.size() / bytesPerSample);
  for (size_t i = 0; i < image.rgb_.size(); ++i) image.rgb_[i] = samples[i * bytesPerSample];
  return image;
}

uint32_t Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFFu;
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
  return (uint32_t{rgb_[i]} << 16) | (uint32_t{rgb_[i + 1]} << 8) | rgb_[i + 2];
}

}  // namespace probe
