#pragma once
// The groups of pictures the generator makes; each writes its files through ArtKit.

namespace Art {

// The top row of the main window: Earth48, Stat48, Account48, GPlay48, Help48, Android,
// and the Windows platform icon.
void makeMainRowIcons();
// The status lamps LampR24, LampY24, LampG24 and the table faces FaceMan16, FaceWoman16.
void makeLampsAndFaces();
// The fourteen field icons of the profile, GAcName1 to GAcYouTube.
void makeProfileIcons();
// The photo place: GAcNoM, GAcNoF (no photo) and the frame GAcFrame.
void makeProfilePhotos();
// The club currency: GZors128, the plate GZorsT128, and the refresh glyph GRefresh.
void makeZorsArt();
// The club window background BGAccount (JPEG).
void makeClubBackground();
// The account star (StarR0, StarY0, StarG0) with its frame RamkaAc.
void makeAccountStar();
// The turning desk globe GGlobusD of the Zors tab.
void makeDeskGlobe();
// The about window's Welcome banner and mail sign (MailAt).
void makeAboutAnimations();
// The about window's portrait of the maker: Author (PNG) and its animated Author (GIF).
void makeAuthorPortrait();

} // namespace Art
