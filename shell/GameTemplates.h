#pragma once
// The one list of the game's templates, registered when the game starts. Nothing registers a template
// during play, so a template missing here is an error where it is instantiated, not an effect that quietly
// never shows. A test that builds screens without booting the game registers the same list.
void RegisterGameTemplates();
