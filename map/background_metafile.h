#pragma once
// A metafile read as the picture under the map (ReadMetafile).
#include <string>

#include "core/workspace.h"
#include "map/drawing_resources.h"
#include "platform/wmf_player.h"

namespace map {

class MetafilePicture : public BackgroundPicture {
 public:
  explicit MetafilePicture(platform::WmfPicture picture) : picture_(std::move(picture)) {}
  void Play(platform::Device& dev) const override { picture_.Play(dev); }
  void PlayStretched(platform::Device& dev, std::int32_t left, std::int32_t top, std::int32_t right,
                     std::int32_t bottom) const override {
    picture_.Play(dev, left, top, right, bottom);
  }
  const platform::WmfPicture& Picture() const { return picture_; }

 private:
  platform::WmfPicture picture_;
};

// Reads the metafile at the path into the background picture: BackgroundLoaded, its width and
// height (the placeable header's right and bottom). A file that cannot be read or is no
// metafile changes nothing and gives false. With `nothingVisible` given, a picture that draws
// nothing inside its box is not loaded either: false, with *nothingVisible set.
bool ReadMetafile(core::Workspace& ws, DrawingResources& res, const std::string& path,
                  bool* nothingVisible = nullptr);
// The same from bytes.
bool LoadMetafileBytes(core::Workspace& ws, DrawingResources& res, std::string bytes,
                       bool* nothingVisible = nullptr);
// Whether playing the picture at its size colours any pixel of it.
bool DrawsSomethingVisible(const platform::WmfPicture& picture);

}  // namespace map
