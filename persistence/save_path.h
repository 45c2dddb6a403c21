// SavePath and the rest of the save folder are declared with the save folder's operations.
#pragma once

#include "persistence/save_folder.h"
