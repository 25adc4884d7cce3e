// Keeps the game library non-empty while folders fill up.
namespace game_link { int anchor = 0; }
