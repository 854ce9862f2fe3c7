/*
 * Passes the user interface's types to RegisterTypes, in one function made up of nothing but such
 * calls. The types go in as template arguments, so each must be declared by a header included
 * here, and a name that does not exist stops the build instead of failing at run time. The calls
 * share no local state and hand no result to one another. A new type needs its name in a list and,
 * unless a header above already declares it, one more include.
 */
#include "morvana/ui/Register.h"

#include "morvana/ui/actions/ClickCountActions.h"
#include "morvana/ui/actions/UiAssetWebAction.h"
#include "morvana/ui/adapters/CanvasAdapters.h"
#include "morvana/ui/background/BackgroundDiaporama.h"
#include "morvana/ui/device/AppInfo.h"
#include "morvana/ui/device/CheckOrientationBehaviour.h"
#include "morvana/ui/device/DebugScreenInfo.h"
#include "morvana/ui/device/DisplaySettingBehaviour.h"
#include "morvana/ui/device/ExitBehaviour.h"
#include "morvana/ui/device/KeyboadPressBehaviour.h"
#include "morvana/ui/device/MorvanaComponentQualitySettings.h"
#include "morvana/ui/device/MorvanaLockOrientation.h"
#include "morvana/ui/device/MorvanaOrientationManager.h"
#include "morvana/ui/device/OrientationLayouts.h"
#include "morvana/ui/feedback/ClickAnimations.h"
#include "morvana/ui/feedback/InverseGraphicColor.h"
#include "morvana/ui/feedback/PlaySoundOnClick.h"
#include "morvana/ui/files/SimpleFileDialog.h"
#include "morvana/ui/language/DialogLanguageParameters.h"
#include "morvana/ui/language/LanguageSwitches.h"
#include "morvana/ui/language/uiAvailableLanguagesText.h"
#include "morvana/ui/layouts/AnimatedLayoutGroups.h"
#include "morvana/ui/layouts/CircleMenus.h"
#include "morvana/ui/layouts/LayoutSystems.h"
#include "morvana/ui/layouts/ShapedLayouts.h"
#include "morvana/ui/layouts/ToggleRects.h"
#include "morvana/ui/layouts/UiBorderSeparator.h"
#include "morvana/ui/menus/MorvanaUiMenu.h"
#include "morvana/ui/menus/PageSelector.h"
#include "morvana/ui/menus/UiListAdapter.h"
#include "morvana/ui/menus/uiPopupMenu.h"
#include "morvana/ui/messages/InfoDialogMessage.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"
#include "morvana/ui/messages/InfoNotificationSingleton.h"
#include "morvana/ui/messages/InfoOverlay.h"
#include "morvana/ui/messages/LoadingPanelManager.h"
#include "morvana/ui/panels/FitToTargetUi.h"
#include "morvana/ui/panels/LocalizeToggle.h"
#include "morvana/ui/panels/ShowHideViewerPanel.h"
#include "morvana/ui/panels/UserExperience.h"
#include "morvana/ui/scroll/MultitouchDrag.h"
#include "morvana/ui/scroll/PageSnapAids.h"
#include "morvana/ui/scroll/ScrollViewAids.h"
#include "morvana/ui/shapes/ImageRaycastMask.h"
#include "morvana/ui/shapes/MeshEffects.h"
#include "morvana/ui/shapes/MorvanaRoundCapSettings.h"
#include "morvana/ui/shapes/UIRectLine.h"
#include "morvana/ui/shapes/UIRoundImage.h"
#include "morvana/ui/sizing/LayoutScale.h"
#include "morvana/ui/sizing/ScaleFactor.h"
#include "morvana/ui/sizing/SizeAnimations.h"
#include "morvana/ui/sliders/SliderAids.h"
#include "morvana/ui/text/TextAids.h"
#include "morvana/ui/toggles/EnumToggleSwitcherMenu.h"
#include "morvana/ui/toggles/ToggleHelpers.h"
#include "morvana/ui/toggles/ToggleVisuals.h"
#include "morvana/ui/tween/CanvasTweens.h"
#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

// Runs straight through with no condition on platform or device, so VRScrollbar or
// KeyboadPressBehaviour is registered wherever this is called. Each type stands in one list only;
// search for a name here before adding it.
void RegisterUi() {
    RegisterTypes<UiAlphaFade, UiTweenCanvas, UserInterfaceVisibilityController>();
    // InfoDialogButton and InfoNotifItem have no header of their own name above: they come in with
    // another one, so look for them by type name, not by file name.
    RegisterTypes<InfoDialogSingleton, InfoDialogButton, InfoDialogMessage, InfoNotificationSingleton, InfoNotifItem,
                  InfoOverlay, LoadingPanelManager>();
    RegisterTypes<UiListAdapter, PageSelector, MorvanaUiMenu, uiPopupMenu, uiPopupMenuItem>();
    RegisterTypes<DialogLanguageParameters, LanguageParameterItemBehaviour, SetLanguage, uiToggleLanguage,
                  uiAvailableLanguagesText>();
    RegisterTypes<ShowHideViewerPanel, ShowHideViewerPanelItem, LocalizeToggle, LocalizeToggleItem, FitToTargetUi>();
    RegisterTypes<LayoutElementSizeAnimation, VerticalLayoutElementSizeAnimation, RectTransformSizeAnimation,
                  ScaleFactor, CanvasScaleManager, MorvanaHorizontalLayoutScale, MorvanaVerticalLayoutScale,
                  MorvanaGridLayoutScale, MorvanaFlowLayoutScale, MorvanaLayoutElementScale, MorvanaLabelScale>();
    RegisterTypes<GradientGraphicClickAnimation, ColorGraphicClickAnimation, InverseGraphicColor, PlaySoundOnClick>();
    // Names must match their declarations letter for letter, as with UiToogleHelper; a new
    // spelling has to be made in the header and here together.
    RegisterTypes<UiToggleColor, UiToggleSprite, ToggleTextMeshStyle, UiToggleCanvasAlpha, ToggleAnimator,
                  UiToogleHelper, ToggleGroupCheck, EnumToggleSwitcherMenu>();
    RegisterTypes<UIRectLine, UIRoundImage, MorvanaRoundCapSettings, uiGradientCircle, VertBend, ImageRaycastMask>();
    RegisterTypes<KeyboadPressBehaviour, CheckOrientationBehaviour, ExitBehaviour>();
    RegisterTypes<MorvanaSimpleFileDialogItem, MorvanaSimpleFileDialogBehaviour>();
    RegisterTypes<VornUiLayoutSystem, AnimatedUiLayoutSystem, AnimatedVerticalLayoutGroup,
                  AnimatedHorizontalLayoutGroup, AnimatedGridLayout, CircleLayout, HexagonalGrid,
                  CustomGridLayoutSetting, RelativeGridLayoutCellSetting, GridItemSize, UiBorderSeparator>();
    // CircleMenu and CircleMenuItem are separate entries, as are uiPopupMenu and uiPopupMenuItem.
    // When a component gains a companion type of this kind, give that its own place in the list
    // too.
    RegisterTypes<AnimatedBurger, RadioToggleRectTransform, ToggleRectTransform, CircleMenu, CircleMenuItem,
                  MenuTileItem>();
    RegisterTypes<MultitouchForwardDragEvents, MorvanaMultiTouchScrollRect, UiDragControl>();
    RegisterTypes<AutoHideUIScrollbar, AutoAlignScrollContentPivot, ScrollRectLimits, ForceScrollrectPosition,
                  VRScrollbar>();
    RegisterTypes<ScrollSnapItemCenter, ScrollSnapPageIntBinding, ScrollSnapSwipe>();
    RegisterTypes<SliderGroup, SliderMoveObject, PushButtonRepeat>();
    RegisterTypes<UiTextHelper, UiTextList, TextMeshLinkHandler, TextMeshLinkHandlerEvent,
                  ValidateInputField_LowerUpper, ValidateInputField_Regex>();
    // MorvanaComponentQualitySettings and MorvanaComponentQualitySettingsSO differ only in their
    // ending but are two types with an entry each, so neither is a repeat to be removed.
    RegisterTypes<DisplaySettingBehaviour, AppInfoSO, UiAppInfoText, DebugScreenInfo, MorvanaComponentQualitySettings,
                  MorvanaComponentQualitySettingsSO>();
    RegisterTypes<UiClickCountActionBehaviour, UiAssetPathAction, UiAssetWebAction, UiAssetWebActionPreloader>();
    // No header above is named after one of these types, so a file search by name will not lead to
    // them.
    RegisterTypes<UiRectCamSize, SetCanvasWorldCam, AspectRatioFitterBasedOnScreenSize, CopyLayoutProperty,
                  UIScaleColor, TestCompression>();
    RegisterTypes<BackgroundDiaporama, BackgroundRawImageFader, RandowUiSideMove>();
    RegisterTypes<UserExperience, UserExperiencePlayerPref, UserLevelToggleBinding>();
    // The lists do not follow the folders one to one: types with headers under device stand here,
    // beside KeyboadPressBehaviour and beside DisplaySettingBehaviour. Check all three calls when
    // looking for one.
    RegisterTypes<MorvanaOrientationManager, MorvanaLockOrientation, LayoutGroupSwitcher, MainMenuSquaredLayout>();
}

} // namespace Morvana
