#pragma once

/// Makes the choices about memory, video decoding and OpenGL that are read only once. Call it before the application
/// object is constructed.
void PrepareProcess();

/// The part of PrepareProcess() that concerns video: a choice that the environment already makes is kept.
void PrepareVideoDecoding();
