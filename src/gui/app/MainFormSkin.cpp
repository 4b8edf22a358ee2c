// Applying a skin: the skin's images once for the whole window, then each unit takes its
// colours, glyphs and offsets from them.
#include "MainFormImpl.h"

#include "BannerPanel.h"
#include "FastChannelStrip.h"
#include "HeaderPanel.h"
#include "MainMenuBar.h"
#include "MainPanel.h"
#include "MenuSkin.h"
#include "StatusPanel.h"

#include <QTimer>

namespace kanavo {

void TMainForm::Impl::MenuSetupSkinClick(int tag) {
    if (tag == skin.tag) {
        menuBar->setSkinChecked(tag);
        return;
    }
    settings.SkinName = builtInSkinCaption(tag);
    timer->stop();
    form.setCursor(Qt::WaitCursor);
    applySkin(tag);
    // The week again, so its lists take the new icons and colours.
    if (weeks->menu().checkedIndex()) {
        weeks->reopen();
        weekOpened();
    }
    timer->start();
    form.unsetCursor();
}

void TMainForm::Impl::applySkin(int tag) {
    skin.load(tag);
    menuBar->setSkinChecked(tag);
    menuSkin->setSkin(skin.values);
    main->applySkin(skin);
    header->applySkin(skin);
    fastStrip->applySkin(skin);
    banner->applySkin(skin);
    status->applySkin(skin);
    mirrorTypes();
}

} // namespace kanavo
