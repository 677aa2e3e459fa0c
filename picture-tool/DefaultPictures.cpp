// Which scene belongs to which round: easy open scenes first, busy ones for the fine grids.
#include "picture-tool/DefaultPictures.h"

#include "picture-tool/PictureError.h"
#include "picture-tool/PictureLibraryFile.h"
#include "picture-tool/paint/Scenes.h"

#include <string>

// Paints the scene afresh at each call and keeps no copy, so a caller that needs the picture again
// should hold on to it.
RgbImage PaintDefaultPicture(int index)
{
    switch (index) {
    case 0: return PaintMountainValley(PictureSide);
    case 1: return PaintSeaCoast(PictureSide);
    case 2: return PaintCityAtNight(PictureSide);
    case 3: return PaintFlowerMeadow(PictureSide);
    case 4: return PaintOuterSpace(PictureSide);
    case 5: return PaintMosaic(PictureSide);
    case 6: return PaintForest(PictureSide);
    case 7: return PaintAbstractArt(PictureSide);
    // Catches negative indexes as well as 8 and up. A round number passed without subtracting one
    // throws only for round 8; rounds 1 to 7 would get the next round's scene.
    default: throw PictureError("there is no default picture " + std::to_string(index));
    }
}

std::vector<RgbImage> PaintDefaultPictures()
{
    std::vector<RgbImage> pictures;
    // PictureCount must not exceed the cases above, or the call throws and the pictures already
    // painted are lost.
    for (int i = 0; i < PictureCount; ++i) pictures.push_back(PaintDefaultPicture(i));
    return pictures;
}
