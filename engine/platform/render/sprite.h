#pragma once
// A picture drawn at its object's world position: an SVG file under assets/
// rasterised at the size it takes on screen. Size is in world units for world
// objects and canvas units for screen objects.
#include <map>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

// Frames of one animation sequence and how long each shows.
struct SpriteSequence {
  std::vector<std::string> frames;  // asset paths
  float frameSeconds = 0.1f;
};

class Sprite final : public Component {
 public:
  Sprite(std::string image, Vec2 size) : image(std::move(image)), size(size) {}

  std::string image;  // asset path, e.g. "art/zubly.svg"
  Vec2 size;
  Color color;  // material colour; components above 1 flash white
  // Draw with every edge on a whole pixel, so that pieces laid edge to edge
  // (ground and water tiles) meet with neither a gap nor an overlap, whatever
  // the view. Each piece then takes its exact width and a repeating pattern
  // keeps its phase across the joints.
  bool snapEdges = false;
  // Optional sequences chosen by an animator parameter: value -> sequence.
  std::string sequenceParameter;
  std::map<int, SpriteSequence> sequences;
};

// An orthographic camera; the view shows 2 × viewSize × viewScale world
// units of height. Behaviours zoom by viewSize; the scene sets viewScale
// once, to widen or narrow every view the behaviours ask for alike.
class Camera final : public Component {
 public:
  explicit Camera(float viewSize = 5.0f) : viewSize(viewSize) {}
  float viewSize;                                            // half the view height before the scale, world units
  float viewScale = 1;                                       // shown half-height / viewSize
  float halfHeight() const { return viewSize * viewScale; }  // world units
  // The closest the camera comes (the smallest viewSize it takes): world
  // pictures are rasterised for it once and drawn scaled down while the
  // view is wider, so zooming never rasterises. 0: rasterise for the
  // current view size.
  float rasterViewSize = 0;  // before the scale, as viewSize
};

}  // namespace engine
