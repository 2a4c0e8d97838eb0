#pragma once
// The view templates of "prefabs.u3d": one "view" entry per view the factory makes, naming the
// view's layout and the design it is laid out on (see content/templates/view_templates.h).
#include "engine/resources/package_writer.h"

namespace contentgen {

/// Adds every view template of frontend2::kViewTemplates.
void AddViewTemplates(engine::PackageWriter& w);

}  // namespace contentgen
