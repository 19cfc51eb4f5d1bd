#include "commands/d_seek.h"

SeekRecord dsx;
