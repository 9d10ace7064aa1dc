// OpenGL ES 2.0 / WebGL 1: the only GL the renderer uses.
#pragma once
#include <GLES2/gl2.h>
