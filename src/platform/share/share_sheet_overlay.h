// The desktop share sheet: an overlay that dims the app and shows, in a sheet
// at the bottom, a thumbnail of the shared picture, the subject and the text,
// a button that copies the text to the clipboard, one that saves the picture
// into the pictures folder, and a close button. While open it takes every
// pointer event; a tap on the dimmed area closes it, like a phone's sheet.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/overlay.h"
#include "platform/share/share.h"

namespace ov::share_sheet {

class ShareSheetOverlay : public Overlay {
public:
    ~ShareSheetOverlay() override;

    // Shows `record` (replacing what was shown).
    void Open(const ShareRecord& record);
    void Close();
    bool IsOpen() const { return open_; }
    const ShareRecord& shown() const { return record_; }
    const std::string& status() const { return status_; }
    // The file the thumbnail and the save button use ("" when the share has no picture).
    const std::string& picture() const { return picture_; }

    void CopyText();
    void SavePicture();

    // Where everything sits on a display of width x height pixels.
    struct Layout {
        RectF sheet, title, closeButton, thumbnail, subject, text, files, copyButton, saveButton, status;
        float scale = 1;   // pixels per layout unit
    };
    static Layout LayoutFor(int width, int height);

    void AppendDraw(DrawList& list, int width, int height) override;
    bool HandlePointer(PointerPhase phase, float x, float y, int width, int height) override;
    bool HandleKey(KeyPress key) override;
    bool Visible() const override { return open_; }
    OverlayMeaning Meaning(int width, int height) const override;

private:
    enum class Target { None, Backdrop, Sheet, Copy, Save, Close };
    Target HitTest(float x, float y, int width, int height) const;
    std::vector<Target> Controls() const;
    void Press(Target target);
    void ForgetPreview();
    std::string TitleText() const;     // the heading: the share's title, else "Paylaş"
    std::string SubjectText() const;
    std::string FilesText() const;     // "Ek: a.png" or "Ek yok"

    bool open_ = false;
    ShareRecord record_;
    std::string original_;   // the shared picture as attached
    std::string picture_;    // its preview copy (a fresh path per share: pictures are cached by path)
    std::string status_;
    Target pressed_ = Target::None;
    Target focus_ = Target::None;   // the button the keys press
};

}  // namespace ov::share_sheet
