#pragma once
// The second hand's templates in "prefabs.u3d" (kind "handpart", content/templates/
// hand_part_templates.h): "Hand1" (the palm), "Nail1" to "Nail3" (a nail of each shape with its
// six shell pieces) and "Finger1_1" to "Finger1_5", all from "Layouts/Hand2"; and the nail's
// mask "Textrue/NailMask1", the outline every layer is cut to, and the brushes' footprints.
#include <string>
#include <vector>

#include "content/generator/output_folder.h"
#include "content/generator/shell_pieces.h"
#include "engine/resources/package_writer.h"

namespace contentgen {

/// Where the camera stands from a finger's nail: 13 back along a 60-degree look down at a point
/// 2 in front of the nail, so that the tool's bounds around the nail are all on the screen.
inline constexpr float kSecondCameraOffset[3] = {0.0f, 11.26f, -8.5f};
inline constexpr const char* kNailMaskPath = "Textrue/NailMask1";
/// The brushes' round footprints, in pixels of the 256-pixel layers: each layer a finer brush.
inline constexpr int kFootprintSizes[3] = {64, 56, 48};

/// The templates' names, for the writer and its check.
std::vector<std::string> HandPartNames();
/// Adds the hand's templates to the prefab package being written.
void AddHandParts(engine::PackageWriter& w);
/// Writes the nail's mask and the brushes' footprints ("Textrue/BrushFoot1" to "3").
void WriteHandArt(OutputFolder& out);

}  // namespace contentgen
