// The second screen of level 5: a colouring page, five pens, an eraser and twenty stickers. Nothing is saved.
#pragma once

#include "levels/common/level_view.h"
#include "levels/common/throttled_sound.h"
#include "levels/creative/painting/artwork.h"
#include "levels/creative/painting/pen_icon.h"
#include "levels/creative/painting/popup.h"

#include <optional>

namespace sunny {

class Design_Portrait : public LevelView {
public:
    Design_Portrait();
    ~Design_Portrait() override;

    const Artwork& painting() const { return *artwork; }

private:
    enum class Tool { Pen, Sticker, Eraser };

    /// A pen's tab, and what the tab shows.
    struct PenPage {
        ImageButton* tab;
        ButtonGroup* group;
        std::vector<ImageButton*> colours;
    };

    // The screen.
    void Start_Vocal();
    void Done_Action();
    void onKeyReleased() override;
    bool isPanelShown() const { return paintPanel->isVisible() || stickerPanel->isVisible(); }

    // The three main buttons.
    void addMainMenu();
    void ParentViewMenu_Method(Tool chosen);
    void markTool();

    // The paint panel.
    void Create_PaintView();
    void addSlider();
    void addPenPages();
    void PaintView_HideAll();
    void Main_Button_Method(Pen chosen);
    void Button_Animation(int colour);
    void pickColour(Pen chosen, int colour);
    void Rainbow_Color_Menu_Method(ImageButton& sender);
    void Paint_Close_Method();
    void slideKnob(float x);
    void tintPreview();

    // The sticker panel.
    void Create_StickerView();
    void Sticker_Method(int number);
    void Sticker_Close_Method(ImageButton& sender);
    void stampSticker(Point touch);
    void Appricaition();

    // Strokes.
    void prepareBrushes();
    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    void beginStroke(Point touch);
    void continueStroke(Point from, Point to);
    void playStrokeSound();
    bool hasRim() const { return pen == Pen::Highlighter || pen == Pen::TwoColour; }
    Color rainbowStep();
    void reset_color() { rainbowLocked = false; }

    Artwork* artwork = nullptr;
    ButtonGroup* mainMenu = nullptr;
    std::vector<ImageButton*> toolButtons; ///< by `Tool`
    PenIcon* penIcon = nullptr;
    ImageNode* stickerIcon = nullptr;
    Popup* paintPanel = nullptr;
    std::vector<PenPage> penPages; ///< by `Pen`
    ImageNode* knob = nullptr;
    ImageNode* brushPreview = nullptr;
    Popup* stickerPanel = nullptr;
    std::vector<ImageButton*> stickerButtons;

    // These leave the mark where a finger lands. They are never on stage.
    ImageNode wideBrush{roundBrush};
    ImageNode narrowBrush{roundBrush};
    ImageNode eraserBrush{roundBrush};

    Tool tool = Tool::Pen;
    std::optional<Pen> pen = Pen::Pencil; ///< the eraser puts it down
    float brushSize = 0.36f;
    int selectedColour = whiteEntry; ///< the entry that is marked
    int strokeColour = 0;            ///< the entries that are drawn with
    int rimColour = 0;
    Color rainbowColour{255, 0, 0};
    int stickerNumber = 1;

    Point previousPoint;
    ThrottledSound* strokeSound = add<ThrottledSound>();
    ThrottledSound* praiseSound = add<ThrottledSound>();
    bool draggingKnob = false;
    bool rainbowLocked = false;
    bool ispaintcomplete = false;
};

} // namespace sunny
