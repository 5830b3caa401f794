#pragma once
// What the page around the game may ask of it, through functions the page
// calls (zubly_dump, zubly_where, zubly_background, zubly_back): the scene
// as JSON and where a shown screen object is, for automation; the page
// hidden or shown (or turned to portrait); the browser's Back. One game per
// page.
namespace engine {

class Canvas;
class Game;

// The game the page's calls reach and the canvas it is drawn on, until it
// ends (nulls).
void exposeToPage(Game* game, const Canvas* canvas);

}  // namespace engine
