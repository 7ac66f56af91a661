/*
 * The view starts as the drawing box's own pixel range, 640 x 480.
 */
#include "workbench/model/sichtfenster.h"

double viewxmin = 0, viewxmax = 639, viewymin = 0, viewymax = 479;
