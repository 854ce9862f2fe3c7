#pragma once

// Single precision and left-handed: X right, Y up, Z forward. Angles are in degrees unless a name says otherwise.

#include "engine/base/maths/Matrix.h"
#include "engine/base/maths/Quaternion.h"
#include "engine/base/maths/Scalar.h"
#include "engine/base/maths/Shapes.h"
#include "engine/base/maths/Vector.h"
