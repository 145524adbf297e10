// Painters of the menu screens and their overlays (menu_art.cpp), the
// reward screens (reward_art.cpp), the stories and tutorial tips
// (story_art.cpp) and the level editor (editor_art.cpp).
#pragma once

#include "Paint.h"

namespace artgen {

// Main menu, profile manager, pop-ups, name entry, quest resume, mode choice.
void paintTvFrame(Canvas& c);
template <int N> void paintAdvert(Canvas& c); // 1..5
void paintMenuSignboard(Canvas& c);
void paintMenuPlay(Canvas& c);
void paintMenuOptions(Canvas& c);
void paintMenuExit(Canvas& c);
void paintProfilePanel(Canvas& c);
void paintProfileNew(Canvas& c);
void paintProfileRename(Canvas& c);
void paintProfileDelete(Canvas& c);
void paintButtonOk(Canvas& c);
void paintButtonCancel(Canvas& c);
void paintButtonMenu(Canvas& c);
void paintScrollUp(Canvas& c);
void paintScrollDown(Canvas& c);
void paintPopupPanel(Canvas& c);
void paintNoticePanel(Canvas& c);
void paintPausePanel(Canvas& c);
void paintPopupYes(Canvas& c);
void paintPopupNo(Canvas& c);
void paintResumePanel(Canvas& c);
void paintResumeContinue(Canvas& c);
void paintResumeNew(Canvas& c);
void paintResumeBack(Canvas& c);
void paintNamePanel(Canvas& c);
void paintCloseButton(Canvas& c);
void paintModePanel(Canvas& c);
void paintModeIcons(Canvas& c);
void paintModeTimed(Canvas& c);
void paintModeRelaxed(Canvas& c);

// Jigsaw, dress-up, gallery and dog show.
void paintJigsawSash(Canvas& c);
void paintJigsawPlay(Canvas& c);
void paintSashMenu(Canvas& c);
void paintDressPanel(Canvas& c);
void paintDressPlay(Canvas& c);
void paintGallerySash(Canvas& c);
void paintPinLeft(Canvas& c);
void paintPinRight(Canvas& c);
void paintCardHighlight(Canvas& c);
void paintShowPanel(Canvas& c);

// Comic bubbles (P = piece 0..8 in the order of the file table), tails,
// the story screen's spare image, tutorial tip boxes (0 small, 1 normal,
// 2 chain, 3 group) and arrows.
template <int P> void paintBubblePiece(Canvas& c);
void paintSpeechTail(Canvas& c);
void paintThoughtTail(Canvas& c);
void paintStoryPanel(Canvas& c);
template <int K> void paintTipBox(Canvas& c);
void paintTipArrow(Canvas& c);
void paintTipArrow2(Canvas& c);

// Level editor.
void paintCreatorMarker(Canvas& c);
void paintEditorPanel(Canvas& c);
void paintEditorDock(Canvas& c);
void paintEditorNew(Canvas& c);
void paintEditorLoad(Canvas& c);
void paintEditorSave(Canvas& c);
void paintEditorExit(Canvas& c);
void paintEditorRandom(Canvas& c);
template <int Side, int Add> void paintEditorResize(Canvas& c); // side 0 left, 1 right, 2 up, 3 down
void paintEditorPrev(Canvas& c);
void paintEditorNext(Canvas& c);
void paintEditorPlus(Canvas& c);
void paintEditorMinus(Canvas& c);

} // namespace artgen
