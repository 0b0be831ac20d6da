#pragma once

/// Makes the choices about video decoding and OpenGL that Qt reads only once. Call it before the application object
/// is constructed.
void PrepareProcess();
