// The painted scenes, one file each; every one fills a side x side square.
#pragma once

#include "picture-tool/RgbImage.h"

RgbImage PaintMountainValley(int side);
RgbImage PaintSeaCoast(int side);
RgbImage PaintCityAtNight(int side);
RgbImage PaintFlowerMeadow(int side);
RgbImage PaintOuterSpace(int side);
RgbImage PaintMosaic(int side);
RgbImage PaintForest(int side);
RgbImage PaintAbstractArt(int side);
