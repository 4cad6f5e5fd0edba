// A JPEG imported into a started main model as one model operation: the
// image list's follow-ups bring the thumbnail strip along once.
#include "JpegFixture.h"
#include "MainModelFixture.h"

#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/imagesource/SingleConnectionProvider.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

// Counts announcements of the item list, not the items in it, so one announcement that covers
// several items would still count as 1.
class ThumbnailRecorder : public Observer {
public:
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        items += id == pid::Thumbnail_ThumbnailItems ? 1 : 0;
    }
    int items = 0;
};

TEST_F(MainModelTest, AnImportedJpegBringsTheThumbnailStripAlongOnce) {
    SingleConnectionProvider loader;
    // The loader is registered by address and has to be in place before the import. Declared ahead
    // of the model, it is destroyed after it.
    ASSERT_TRUE(imageManager_->registerImageLoader(&loader));
    JpegFixture files;
    const std::string path = files.writeFile("photo.jpg", files.plainJpeg());
    const auto model = createModel();
    model->initializeAtStartup();
    const auto thumbnail = model->getThumbnail();
    ThumbnailRecorder recorder;
    // Added after the start-up, so item changes announced by initializeAtStartup() are not
    // counted.
    thumbnail->addObserver(&recorder);

    // The operation returns the import's own result, which is checked once the recorder has been
    // detached.
    const MQTResult result = model->getMediator()->operateModel([&] {
        return model->getImageRoot()->importFiles(ImportFileData({path}, nullptr), 1, nullptr,
                                                  nullptr);
    });
    thumbnail->removeObserver(&recorder);
    EXPECT_EQ(result, MQTResult::Success);
    EXPECT_EQ(model->getImageRoot()->mainImages().size(), 1u);
    EXPECT_EQ(thumbnail->getThumbnailItems().size(), 1u);
    // Exactly 1 fails both when the strip is not refreshed and when the import refreshes it
    // repeatedly.
    EXPECT_EQ(recorder.items, 1);
    model->cancelImageTaskAll();
}

} // namespace
} // namespace qmk::model::testing
